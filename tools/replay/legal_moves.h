// The moves of a position, and the touches that make them: what the replay tool, the tests and the benchmarks play by.
#pragma once

#include <optional>
#include <vector>

#include "engine/game_controller.h"

namespace baize {

struct LegalMove {
  int source;
  int card;  // the lowest that is lifted
  int target;
};

// Every card that can be lifted, with every other pile that would show the drop mark for it, in ascending order.
// The position is left as it was.
std::vector<LegalMove> FindLegalMoves(CardGame& game);

// A point at which a touch lands on the pile and, if one is named, on that card. None when other cards hide it.
std::optional<Point> FindTouchPoint(const CardGame& game, const Pile& pile, std::optional<int> card = std::nullopt);

// Drags the card onto the target and lets go, too far for a tap. False when either cannot be touched.
bool DragCard(GameController& screen, LegalMove move);

}  // namespace baize
