#include "games/common/figures.h"

#include "games/common/layout.h"

namespace baize::games {

Places PlacedFrom(Place origin, Places offsets) {
  for (Place& place : offsets) place = {origin.x + place.x, origin.y + place.y};
  return offsets;
}

int ShiftForWideStock(int room) { return ByShape({.portrait = 0, .landscape = BySide({.left = room, .right = 0})}); }

void LabelEach(Board& board, HelpKey label, std::initializer_list<int> piles) {
  for (const int pile : piles) board.AddHelpLabel(label, pile, pile);
}

}  // namespace baize::games
