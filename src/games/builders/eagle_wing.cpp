/*
 * Sets up a one-pack game in which a card dealt to the first foundation fixes the start rank. Runs
 * build down in suit on the wings, but a size test can refuse a drop that fits by rank and suit.
 * After each action the spaces in the wings are refilled from the reserve.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Eagle Wing: eight piles of at most three cards form two wings, which the reserve between them keeps filled.
class EagleWing final : public BuildingGame {
  static constexpr int WING_LIMIT = 3;
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules,         help_fnd_same_start,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_ws_eagle_wing, help_ws_eagle_wing_2,
      help_res_begin_13,      help_res_move_fnd_wings,     help_stk_turn_1,    help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(664, 496);
    gameHelpText = helpText;
    AddStartRankFoundations(Row{.count = 4, .x = 172, .y = 6, .pitch = 83});
    AddReserve({{296, 126}}, Slot::ABSENT, SQUARED);
    Places wings;
    // The height follows the distance from the nearer end, so the tops lie at 6, 114, 222, 330,
    // 330, 222, 114 and 6.
    for (int i = 0; i < 8; ++i) wings.push_back({6 + 83 * i, 6 + 108 * std::min(i, 7 - i)});
    working =
        AddPiles(wings, Slot::OUTLINE, South(2), RunsInOrder(DOWN_IN_SUIT_WRAPPED, DropEmpty::ANY).DropIf(FitsOnWing));
    for (const int pile : {working[2], working[5]}) AddHelpLabel(help_lbl_wing, pile, pile);
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 578}), 385}), {.redeals = 2});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachReserve = 13, .eachWorking = 1}); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // The reserve is the only source here. When it has no card left to give, DropEmpty::ANY still
    // lets the player fill a space.
    RefillSpaces(*this, working, {reserve.first});
  }

  // The whole run counts: two cards may join one, but two cards on two would make four and are
  // refused.
  static bool FitsOnWing(const DropAttempt& drop) { return drop.target.GetSize() + drop.drag.GetSize() <= WING_LIMIT; }
};

}  // namespace

BAIZE_GAME(EagleWing)

}  // namespace baize::games
