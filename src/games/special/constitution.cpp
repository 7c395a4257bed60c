/*
 * Runs a two-pack game in which cards enter a four-row grid from the waste at the bottom and leave
 * it for the foundations at the top. The drop rules of the grid and of the foundations together
 * enforce that path, and both depend on the fixed pile numbers. The base class is told which piles
 * to refill.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Constitution: every card has to climb through four rows, one at a time, to reach a foundation.
class Constitution final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr int WASTE = 8;
  static constexpr PileGroup WORKING{10, 41};
  static constexpr PileGroup TOP_ROW{10, 17};
  static constexpr PileGroup BOTTOM_ROW{34, 41};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_obj_2pack,       help_obj_no_king_queen,
      help_rules,          help_fnd_constitution,       help_ws_constitution, help_ws_alt_color_desc,
      help_ws_single_move, help_ws_constitution_2,      help_stk_turn_1,      help_stk_redeal_none};

  // Rows count from 0 at the top, eight piles each: pile 26 gives (26 - 10) / 8 = 2, the third
  // row.
  static int RowOf(const Pile& pile) { return (pile.index - WORKING.first) / TOP_ROW.Count(); }

  // A move within a row, down a row or over a row is refused, because the source row must be
  // exactly one more than the target row.
  static bool ComesFromBelow(const DropAttempt& drop) {
    if (BOTTOM_ROW.Contains(drop.target)) return drop.source.index == WASTE;
    return WORKING.Contains(drop.source) && RowOf(drop.source) == RowOf(drop.target) + 1;
  }

  void AddGameItems() override {
    UpdateReqSize(771, 546);
    gameHelpText = helpText;
    const int x = BySide({.left = 104, .right = 6});
    AddPiles(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             OpenFoundation().SetFinishNum(JACK).DropIf(ComesFrom(TOP_ROW)), help_lbl_foundations);
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 685}), 66}, .waste = {BySide({.left = 6, .right = 685}), 177}});
    AddPiles(Grid{.count = 32, .columns = 8, .x = x, .y = 114, .pitchX = 83, .pitchY = 108}, Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY).DropIf(ComesFromBelow), help_lbl_working_stacks);
    // Just the bottom row is named for refilling, so gaps higher up stay open for cards from the
    // row beneath.
    working = BOTTOM_ROW;
    refillsSpaces = true;
  }

  // Two packs without their Queens and Kings.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.copies = 2, .toRank = JACK}; }

  void AddItemContents() override {
    StartWithRank(Stacks(FOUNDATIONS), ACE);
    // Two to Jack in two packs is 80 cards, as the eight Aces are already out; 32 go to the grid
    // and 48 to the stock.
    Pile deck = MakeMergedPacks(TWO, JACK);
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Constitution)

}  // namespace baize::games
