/*
 * Builds the board in the order that its fixed indices need: foundations, waste, stock, reserve,
 * the frame's working piles and last the hanging column. Each hanging card is a pile of its own,
 * and its place on the board decides whether it is free.
 */
#include "games/common/bases/hanging_column_game.h"

#include "games/common/figures.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

constexpr PileGroup RESERVE{10, 13};
constexpr PileGroup WORKING{14, 21};

// Greater y is lower on the board. With cards at 100, 130 and 160 only the last can be taken, and
// once its pile is empty the one at 130 is free.
TakeTest HangsLowest(PileGroup column) {
  return [column](const TakeAttempt& take) {
    return std::ranges::none_of(take.game.Stacks(column), [&take](const Pile& other) {
      return !other.IsEmpty() && other.position.y > take.source.position.y;
    });
  };
}

}  // namespace

void HangingColumnGame::AddHangingBoard(const Frame& frame, const Places& column) {
  const int x = BySide({.left = 175, .right = 0});
  // A column of ten places takes piles 22 to 31.
  const PileGroup hanging{FIRST_HANGING, WORKING.last + static_cast<int>(column.size())};
  AddStartRankFoundations(Row{.count = 8, .x = 12, .y = 6, .pitch = 86});
  AddWasteAndStock(
      {.stock = {BySide({.left = 6, .right = 614}), 308}, .waste = {BySide({.left = 92, .right = 528}), 308}},
      {.redeals = StockUse::WITHOUT_LIMIT});
  // An empty reserve pile is filled from the waste or the column, an empty working pile from the waste alone.
  AddPiles(Grid{.count = 4, .columns = 2, .x = x + 98, .y = frame.y, .pitchX = 258, .pitchY = 333}, Slot::OUTLINE,
           frame.spread,
           BuildSingly(frame.builds, DropEmpty::ANY).DropIf(WhenEmpty(NeverFrom({RESERVE.first, WORKING.last}))));
  AddPiles(Grid{.count = 8, .columns = 2, .x = x + 12, .y = frame.y, .pitchX = 430, .pitchY = 111}, Slot::OUTLINE,
           frame.spread,
           BuildSingly(frame.builds, DropEmpty::ANY).DropIf(WhenEmpty(NeverFrom({RESERVE.first, hanging.last}))));
  // The grid runs row by row in two columns, so even places are on the left and odd ones on the
  // right.
  AddHelpLabel(frame.label, WORKING[0], WORKING[2]);
  AddHelpLabel(frame.label, WORKING[1], WORKING[3]);
  AddPiles(PlacedFrom({x, 0}, column), Slot::ABSENT, ONE_SPOT, TopCardOnly().TakeIf(HangsLowest(hanging)));
  reserve = RESERVE;
  // The hanging piles join the working group so that DealOut gives each of them a card too, while
  // the constant WORKING still means the frame alone.
  working = {WORKING.first, hanging.last};
}

void HangingColumnGame::AddItemContents() {
  DealOut(MakeDeck(2), {.firstFoundation = 1, .eachReserve = 1, .eachWorking = 1});
}

}  // namespace baize::games
