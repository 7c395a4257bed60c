/*
 * Lays out a Spider table, deals to it and clears finished runs. The deal, the completer and the
 * run removal find their piles by index, so the ten working piles must be added first and the
 * stock right after them.
 */
#include "games/common/spider_game.h"

#include "games/common/game.h"

namespace baize::games {

void SpiderGame::AddSpiderBoard() {
  UpdateReqSize(ByShape({.portrait = 776, .landscape = 862}), ByShape({.portrait = 603, .landscape = 492}));
  AddPiles(ByShape<Row>({.portrait = {.count = 10, .x = 6, .y = 117, .pitch = 77},
                         .landscape = {.count = 10, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitch = 77}}),
           Slot::OUTLINE, South(12), BuildRuns(Take::DESC_SUIT, Drop::DESC_ANY, DropEmpty::ANY).SetClick(Click::SHOW),
           help_lbl_working_stacks);
  AddStack(ByShape<Place>({.portrait = {343, 6}, .landscape = {BySide({.left = 6, .right = 776}), 150}}), Slot::STOCK,
           SQUARED, Stock(Click::DEAL1, WORKING), help_lbl_stock);
  SetCompleter<SpiderCompleter>(SpiderCompleter::Settings{.piles = WORKING, .useEmpty = true});
}

// Four piles get six cards and six get five, 54 in all. Of 104 cards that leaves 50 in the stock,
// enough for five full deals over the ten piles.
void SpiderGame::DealSpider(Pile deck) {
  DealEach(deck, Stacks({WORKING.first, WORKING[3]}), {.down = 5, .up = 1});
  DealEach(deck, Stacks({WORKING[4], WORKING.last}), {.down = 4, .up = 1});
  DealRest(deck, Stack(STOCK));
}

// Looks at the table after the base class has done its own work.
void SpiderGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  RemoveFullRuns(Stacks(WORKING));
}

}  // namespace baize::games
