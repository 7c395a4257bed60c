/*
 * Adds the triangle, the waste and the stock in the order of their fixed numbers, 0 to 27, 28 and
 * 29. The triangle and the waste share one matcher, so it handles clicks on both.
 */
#include "games/common/bases/pyramid_game.h"

#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {

void PyramidGame::AddPyramidBoard(CardMatcher& matcher, Click turn, ToClear toClear) {
  // 0 demands that the waste and stock be empty for a win; otherwise they count as finished with
  // cards still on them.
  const int finishNum = toClear == ToClear::EVERY_PILE ? 0 : RuleSettings::ALWAYS_FINISHED;
  UpdateReqSize(599, 430);
  AddPiles(Triangle{.rows = 7, .x = 264, .y = 6, .pitchX = 86, .pitchY = 32}, Slot::ABSENT, South(0),
           Matching(matcher));
  AddHelpLabel(help_lbl_pyramid, PYRAMID[7], PYRAMID[8]);
  AddStack({BySide({.left = 307, .right = 221}), 319}, Slot::OUTLINE, SQUARED,
           Matching(matcher).SetFinishNum(finishNum));
  AddStack({BySide({.left = 221, .right = 307}), 319}, Slot::REDEAL, SQUARED,
           Stock(turn, WASTE).SetFinishNum(finishNum));
  AddHelpLabel(help_lbl_stock, WASTE, STOCK);
}

void PyramidGame::AddItemContents() { DealOpen(MakeDeck(), Stacks(PYRAMID), 1, Stack(STOCK)); }

}  // namespace baize::games
