/*
 * Lays out sixteen outer foundations round one Ace pile, with eight working piles, a waste and a
 * stock, and deals two packs over them. Pile numbers follow the order in which AddGameItems adds
 * the piles: the ring takes 0 to 15, the hub 16, and the constants for the working piles, waste
 * and stock count on from there. The drop rules decide what may be built, and PostAction tops up
 * emptied working piles after the base class has done its own work.
 */
#include "games/common/bases/building_game.h"
#include "games/common/fours.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Great Wheel: a ring of foundations built by twos turns about a hub of Aces in alternating colours.
class GreatWheel final : public BuildingGame {
  static constexpr PileGroup WORKING{17, 24};
  static constexpr int WASTE = 25;
  static constexpr int STOCK = 26;
  static constexpr int SPOKE_SIZE = 6;
  static constexpr int ACES = 8;
  static constexpr std::array helpText{
      help_objective,       help_obj_all_to_foundations, help_obj_2pack,   help_rules,
      help_fnd_great_wheel, help_fnd_great_wheel_2,      help_ws_suit_adj, help_ws_great_wheel,
      help_ws_single_move,  help_ws_great_wheel_2,       help_stk_turn_1,  help_stk_redeal_none};

  // Only the colour of the top Ace counts, so suits may repeat: on the Ace of Clubs either red Ace
  // fits and the Ace of Spades does not.
  static bool IsAceOfOtherColor(const DropAttempt& drop) {
    return drop.card.value == ACE && drop.card.Color() != drop.top.Color();
  }

  void AddGameItems() override {
    UpdateReqSize(851, 561);
    gameHelpText = helpText;
    const int x = BySide({.left = 335, .right = 6});
    // Six cards fill a ring pile: 2, 4, 6, 8, 10, Queen from a Two, or 3, 5, 7, 9, Jack, King from
    // a Three. Eight piles of each kind take 96 cards, and the eight Aces in the hub make up the
    // 104.
    CardRules& ring = AddRules(Foundation(Drop::ANY, DropEmpty::ANY)
                                   .SetFinishNum(SPOKE_SIZE)
                                   .DropIf(HoldsAtMost(SPOKE_SIZE))
                                   .DropIf(StartsWithSlotRank)
                                   .DropIf(Builds(UP_BY_TWOS)));
    AddPiles(Row{.count = 2, .x = x + 172, .y = 6, .pitch = 86}, RankSlot(TWO), SQUARED, ring);
    AddPiles(Row{.count = 4, .x = x + 86, .y = 117, .pitch = 86}, RankSlot(THREE), SQUARED, ring);
    AddPiles({{x, 228}, {x + 86, 228}, {x + 344, 228}, {x + 430, 228}}, RankSlot(TWO), SQUARED, ring);
    AddPiles(Row{.count = 4, .x = x + 86, .y = 339, .pitch = 86}, RankSlot(THREE), SQUARED, ring);
    AddPiles(Row{.count = 2, .x = x + 172, .y = 450, .pitch = 86}, RankSlot(TWO), SQUARED, ring);
    AddStack({x + 215, 228}, RankSlot(ACE), SQUARED, Foundation(Drop::ANY).SetFinishNum(ACES).DropIf(IsAceOfOtherColor),
             help_lbl_foundations);
    // The lock names the stock by its number, although that pile is added only by the next call.
    working = AddPiles(
        Grid{.count = 8, .columns = 4, .x = BySide({.left = 6, .right = 543}), .y = 141, .pitchX = 77, .pitchY = 216},
        Slot::OUTLINE, South(3), BuildSingly(Drop::ADJ_SUIT, DropEmpty::ANY).DropIf(OpensOnceEmpty(STOCK)),
        help_lbl_working_stacks_v);
    AddWasteAndStock(
        {.stock = {BySide({.left = 24, .right = 747}), 6}, .waste = {BySide({.left = 110, .right = 661}), 6}});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = FOUR_CARDS}); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    RefillWithFours(*this, WORKING, {WASTE, STOCK});
  }
};

}  // namespace

BAIZE_GAME(GreatWheel)

}  // namespace baize::games
