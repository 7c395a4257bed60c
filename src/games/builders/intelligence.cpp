/*
 * Plays two packs with the Aces set out beforehand, and uses the hook that follows an action to
 * keep the fans supplied from the stock.
 */
#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// Intelligence: two packs in fans built either way in suit; the stock replaces each fan that is played off.
class Intelligence final : public FanGame {
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{
      help_objective,           help_obj_all_to_foundations, help_rules,           help_fnd_ace_to_king,
      help_ws_suit_adj,         help_ws_single_move,         help_ws_intelligence, help_stk_intelligence,
      help_stk_collect_shuffle, help_stk_st_helena_3};

  void AddGameItems() override {
    UpdateReqSize(900, 450);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 207, .right = 41}), .y = 6, .pitch = 83}, Foundation());
    AddShuffleButton(779, SQUARED, help_lbl_stock, REDEALS);
    AddFans(18, 6, Slot::ABSENT, BuildSingly(Drop::ADJ_SUIT, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), ACE, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    DealOut(MakePacksWithoutAces(), {.eachWorking = FAN_SIZE});
  }

  void PostAction(GameAction action) override {
    FanGame::PostAction(action);
    // The base class finishes its own work before this sweep over the whole layout, so several
    // spaces can be filled in one pass. The fan rules use DropEmpty::NONE, which keeps the player
    // from filling a space, so it is left to this loop.
    for (Pile& fan : Stacks(working)) {
      if (fan.IsEmpty()) Deal(Stack(stock), fan, {.up = FAN_SIZE});
    }
  }
};

}  // namespace

BAIZE_GAME(Intelligence)

}  // namespace baize::games
