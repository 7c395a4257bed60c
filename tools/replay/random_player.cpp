/*
 * Draws one touch at random and returns it as a function, so that choosing and doing stay apart.
 */
#include "replay/random_player.h"

#include "replay/legal_moves.h"

namespace baize {

std::function<void()> RandomPlayer::ChooseTouch() {
  const auto drag = [this](LegalMove move) { return [this, move] { DragCard(screen, move); }; };
  const auto tap = [this](std::optional<Point> point) {
    return [this, point] {
      if (point) screen.PointerDown(*point);
      screen.PointerUp();
    };
  };

  CardGame& game = *screen.Game();
  // Three draws in eight look for a legal move, one drags blindly and one taps a label; the rest,
  // and any choice that finds nothing to act on, tap the drawn pile.
  const int kind = Draw(8);
  const std::vector<LegalMove> moves = kind < 3 ? FindLegalMoves(game) : std::vector<LegalMove>{};
  const Pile& pile = game.Stack(Draw(game.Stacks().Count()));
  if (!moves.empty()) return drag(moves[Draw(moves.size())]);
  if (kind == 3 && !pile.IsEmpty()) return drag({pile.index, Draw(pile.GetSize()), Draw(game.Stacks().Count())});
  if (kind == 4 && !game.scoreItems.empty()) return tap(game.scoreItems[Draw(game.scoreItems.size())].centre);
  return tap(FindTouchPoint(game, pile));
}

}  // namespace baize
