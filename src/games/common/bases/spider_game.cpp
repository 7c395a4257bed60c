#include "games/common/bases/spider_game.h"

#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {

void SpiderGame::AddSpiderBoard(const SpiderForm& newForm) {
  form = newForm;
  const int pilesWidth = 6 + 77 * form.piles;
  const bool anySuit = form.runs == Suits::ANY;
  UpdateReqSize(ByShape({.portrait = pilesWidth, .landscape = pilesWidth + 86}),
                ByShape({.portrait = 603, .landscape = 492}));
  AddPiles(
      ByShape<Row>({.portrait = {.count = form.piles, .x = 6, .y = 117, .pitch = 77},
                    .landscape = {.count = form.piles, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitch = 77}}),
      Slot::OUTLINE, South(12), SpiderPiles().SetTake(anySuit ? Take::DESC_ANY : Take::DESC_SUIT),
      help_lbl_working_stacks);
  AddStack(ByShape<Place>(
               {.portrait = {form.uprightStockX, 6}, .landscape = {BySide({.left = 6, .right = pilesWidth}), 150}}),
           Slot::STOCK, SQUARED, Stock(Click::DEAL1, Working()), help_lbl_stock);
  SetCompleter<SpiderCompleter>(SpiderCompleter::Settings{.piles = Working(), .useEmpty = true, .anySuit = anySuit});
}

void SpiderGame::DealSpider(Pile deck, int hidden) {
  constexpr PileGroup LONGER{0, 3};
  for (Pile& pile : Stacks(Working())) Deal(deck, pile, {.down = LONGER.Contains(pile) ? hidden + 1 : hidden, .up = 1});
  DealRest(deck, StockPile());
}

void SpiderGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  RemoveFullRuns(Stacks(Working()), form.runs);
}

}  // namespace baize::games
