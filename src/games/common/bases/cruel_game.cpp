/*
 * Gathers the working piles and deals them again in fours at a touch, and takes the redeal sign
 * off the button while that would change nothing.
 */
#include "games/common/bases/cruel_game.h"

namespace baize::games {

void CruelGame::AddCloseUpButton(Place place, int redeals) {
  AddRedealButton(place, SQUARED, help_lbl_redeal, redeals, [this] { CloseUp(); });
}

void CruelGame::PostAction(GameAction action) {
  BuildingGame::PostAction(action);
  // Must follow the base call, which sets the slot from the redeal limit.
  if (IsClosedUp()) Stack(stock).baseNum = Slot::STOCK;
}

void CruelGame::CloseUp() {
  Pile heap;
  GatherWorkingPiles(heap);
  RedealWorkingPiles(heap, PILE_SIZE);
}

bool CruelGame::IsClosedUp() const {
  int left = Stacks(working).CountCards();
  for (const Pile& pile : Stacks(working)) {
    // Ten cards must lie as 4, 4, 2 and then empty piles.
    if (pile.GetSize() != std::min(left, PILE_SIZE)) return false;
    left -= pile.GetSize();
  }
  return left == 0;
}

}  // namespace baize::games
