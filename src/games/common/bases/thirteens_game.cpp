#include "games/common/bases/thirteens_game.h"

#include "games/common/wrapped_piles.h"

namespace baize::games {

bool EmptyOrFullRules::IsFinished(CardGame& game, Pile& stack) {
  return stack.IsEmpty() || CardRules::IsFinished(game, stack);
}

RuleSettings ThirteensGame::WorkingSettings() {
  return OpenFoundation(Drop::ANY, DropEmpty::ANY).DropIf(Builds(UP_ANY_SUIT_WRAPPED));
}

void ThirteensGame::AddThirteensBoard(int piles, PileRules rules, int redeals) {
  const int width = 6 + 77 * piles;
  UpdateReqSize(width, 609);
  AddWorkingPiles(Row{.count = piles, .x = 6, .y = 123, .pitch = 77}, South(12), rules);
  const int left = width / 2 - 80;
  const int right = width / 2 + 6;
  AddWasteAndStock(
      {.stock = {BySide({.left = left, .right = right}), 6}, .waste = {BySide({.left = right, .right = left}), 6}},
      {.redeals = redeals});
}

void ThirteensGame::AddItemContents() { DealOut(MakeDeck(2), {.eachWorking = 1}); }

}  // namespace baize::games
