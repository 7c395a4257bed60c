/*
 * Builds and deals a board whose foundations take piles 0 to 7, the working piles 8 to 15 and the
 * stock 16, so they must be added in that order. The stock deals onto the working piles and starts
 * with what the first deal leaves.
 */
#include "games/common/bases/milligan_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

constexpr PileGroup WORKING{8, 15};
constexpr int STOCK = 16;

}  // namespace

void MilliganGame::AddMilliganBoard(const Measures& measures, const RuleSettings& working) {
  const int spread = ByShape({.portrait = measures.uprightSpread, .landscape = 9});
  // An `uprightSpread` of 15 gives a height of 234 + 480 = 714; landscape is always 234 + 288 =
  // 522.
  UpdateReqSize(717, 234 + 32 * spread);
  AddFoundationRow(*this, 8, BySide({.left = measures.foundationsLeftX, .right = 12}));
  AddPiles(Row{.count = WORKING.Count(), .x = BySide({.left = 101, .right = 6}), .y = 126, .pitch = 77}, Slot::OUTLINE,
           South(spread), working, help_lbl_working_stacks);
  AddStack({BySide({.left = 6, .right = 631}), 177}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
           help_lbl_stock);
  SetCompleter<KlondikeCompleter>();
}

void MilliganGame::DealMilligan(Pile deck, Portion first, Portion step) {
  DealStairs(deck, Stacks(WORKING), first, step);
  DealRest(deck, Stack(STOCK));
}

}  // namespace baize::games
