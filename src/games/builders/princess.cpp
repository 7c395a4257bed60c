/*
 * Sets up a two-pack game in which a pile's position decides whether it can be played. The layout
 * numbers the piles row by row, and PilesInside turns such a number into the neighbours that block
 * it. The rule for taking a card asks whether those neighbours are empty.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Princess Patience: rows of piles flank the foundations, and only the innermost card of each can be played.
class Princess final : public BuildingGame {
  static constexpr int ROWS = 4;
  static constexpr int HALF_ROW = 4;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_suit_desc,
                                       help_ws_princess,    help_ws_princess_2,          help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(890, 561);
    gameHelpText = helpText;
    foundations = AddPiles(Grid{.count = 8, .columns = 2, .x = 362, .y = 117, .pitchX = 86, .pitchY = 111},
                           RankSlot(ACE), SQUARED, Foundation());
    AddHelpLabel(help_lbl_foundations, foundations.first, foundations[5]);
    AddWasteAndStock(WasteBeside({BySide({.left = 362, .right = 448}), 6}));
    Places places;
    for (int row = 0; row < ROWS; ++row) {
      // Left half before right half, row after row, gives each row eight consecutive numbers.
      // PilesInside depends on this order.
      for (const int x : {6, 546}) {
        places = Join({places, Row{.count = HALF_ROW, .x = x, .y = 117 + 111 * row, .pitch = 86}});
      }
    }
    // Emptiness is checked at the time of the attempt, so clearing a pile frees the next one
    // outwards, and filling it again blocks that one.
    const auto isInnermost = [this](const TakeAttempt& take) { return Stacks(PilesInside(take.source)).AllEmpty(); };
    // A space accepts any card from the waste, but from elsewhere only a King.
    const auto mayFill = [this](const DropAttempt& drop) {
      return drop.source.index == waste || drop.card.value == KING;
    };
    working = AddPiles(places, Slot::OUTLINE, SQUARED,
                       BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY).TakeIf(isInnermost).DropIf(WhenEmpty(mayFill)));
    AddHelpLabel(help_lbl_working_stacks_v, working[8], working[27]);
    AddHelpLabel(help_lbl_working_stacks_v, working[12], working.last);
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }

  // Those of its row between a pile and the foundations.
  PileGroup PilesInside(const Pile& pile) const {
    // Counted from working.first, pile 9 is column 1 of the second row and that row's right half
    // starts at 12, so piles 10 and 11 lie inside it. Pile 14 is column 6, with 12 and 13 inside.
    const int column = (pile.index - working.first) % (2 * HALF_ROW);
    const int firstOnRight = pile.index - column + HALF_ROW;
    // For the innermost pile of either half the range runs backwards: pile 11 gives 12 to 11. That
    // has to count as no piles, or the card could not be taken.
    return column < HALF_ROW ? PileGroup{pile.index + 1, firstOnRight - 1} : PileGroup{firstOnRight, pile.index - 1};
  }
};

}  // namespace

BAIZE_GAME(Princess)

}  // namespace baize::games
