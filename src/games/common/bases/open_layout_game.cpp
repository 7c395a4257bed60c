/*
 * Places the piles of several one-pack boards and provides two deals for the board with ten
 * columns. Both deals go to the piles in `working`, so the board must be set up before either
 * runs.
 */
#include "games/common/bases/open_layout_game.h"

namespace baize::games {

void OpenLayoutGame::AddBakersBoard(const RuleSettings& rules) {
  UpdateReqSize(ByShape({.portrait = 541, .landscape = 631}), ByShape({.portrait = 587, .landscape = 466}));
  AddFoundations(ByShape<Places>(
      {.portrait = Row{.count = 4, .x = 98, .y = 6, .pitch = 83},
       .landscape = Column{.count = 4, .x = BySide({.left = 541, .right = 4}), .y = 23, .pitch = 108}}));
  // In landscape the foundations form a column at one side. The rows start at 90 when that column
  // stands at x 4, and at 4 when it stands at 541.
  const auto [x, y] = ByShape<Place>({.portrait = {4, 127}, .landscape = {BySide({.left = 4, .right = 90}), 6}});
  const int pitch = ByShape({.portrait = 77, .landscape = 75});
  // The second row is shifted by about half a pitch, so its six piles lie between the seven above.
  AddWorkingRows(Row{.count = 7, .x = x, .y = y, .pitch = pitch},
                 Row{.count = 6, .x = x + ByShape({.portrait = 40, .landscape = 39}), .y = y + 230, .pitch = pitch},
                 South(4), rules);
}

void OpenLayoutGame::AddCastleBoard(const RuleSettings& rules) {
  UpdateReqSize(ByShape({.portrait = 604, .landscape = 618}), ByShape({.portrait = 613, .landscape = 411}));
  AddFoundations(Row{.count = 4, .x = ByShape({.portrait = 130, .landscape = 137}), .y = 6, .pitch = 83});
  AddWorkingPiles(ByShape<Places>({.portrait = Row{.count = 8, .x = 4, .y = 127, .pitch = 75},
                                   .landscape = Row{.count = 8, .x = 4, .y = 117, .pitch = 77}}),
                  South(ByShape({.portrait = 12, .landscape = 6})), rules);
}

void OpenLayoutGame::AddTenColumns(Shapes<int> depth, const RuleSettings& rules) {
  const Spread spread = South(ByShape(depth));
  // The height comes from the spread itself, so the board grows with `depth`.
  UpdateReqSize(776, 138 + static_cast<int>(spread.Extent().height));
  AddWorkingPiles(Row{.count = 10, .x = 6, .y = 126, .pitch = 77}, spread, rules);
}

Places OpenLayoutGame::OverTenColumns() { return Row{.count = 4, .x = 222, .y = 6, .pitch = 86}; }

void OpenLayoutGame::DealFortress() {
  Pile deck = MakeDeck();
  // 6 + 8 * 5 + 6 = 52, so the counts use up the pack exactly.
  DealCounts(deck, Stacks(working), {6, 5, 5, 5, 5, 5, 5, 5, 5, 6});
}

void OpenLayoutGame::DealStaircase() {
  Pile deck = MakeDeck();
  for (int i = 0; i < working.Count(); ++i) Deal(deck, Stack(working[i]), {.up = StairHeight(i)});
}

// The cap of 8 holds for columns 0 to 2, and the rest fall from 7 to 1: 24 + 28 = 52. Changing the
// cap or the 10 would break the match with the pack.
int OpenLayoutGame::StairHeight(int column) { return std::min(10 - column, 8); }

void OpenLayoutGame::AddKingAlbertBoard(int reserveCards) {
  UpdateReqSize(699, ByShape({.portrait = 705, .landscape = 513}));
  AddFoundations(Row{.count = 4, .x = BySide({.left = 361, .right = 6}), .y = 6, .pitch = 83});
  // With `.right`, the start moves 43 to the left for each further card, so the last card stays at
  // 622: seven cards start at 364, eight at 321.
  AddReserve(
      Row{.count = reserveCards, .x = BySide({.left = 6, .right = 665 - 43 * reserveCards}), .y = 15, .pitch = 43},
      Slot::ABSENT, ONE_SPOT);
  // The returned group is stored because the number of reserve piles varies, and with it the index
  // of the first column.
  working =
      AddPiles(Row{.count = 9, .x = 6, .y = 123, .pitch = 77}, Slot::OUTLINE,
               South(ByShape({.portrait = 15, .landscape = 9})), BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
}

}  // namespace baize::games
