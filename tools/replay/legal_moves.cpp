/*
 * Finds moves by trying every lift against every pile, and plays one through the same pointer
 * calls that a finger would cause. Touch points are checked against the game's own hit testing, so
 * a hidden card is not taken for a reachable one.
 */
#include "replay/legal_moves.h"

#include "engine/lifted_cards.h"

namespace baize {

std::vector<LegalMove> FindLegalMoves(CardGame& game) {
  std::vector<LegalMove> moves;
  for (Pile& source : game.Stacks()) {
    for (int pos = 0; pos < source.GetSize(); ++pos) {
      // A lift takes the card and all that lie above it: position 3 in a pile of 5 lifts 2.
      const int num = source.GetSize() - pos;
      if (!source.rules->CanTake(game, source, pos, num)) continue;
      const LiftedCards cards(game, source, num);
      for (Pile& target : game.Stacks()) {
        if (cards.CanDropOn(target, DropCheckType::HIGHLIGHT)) moves.push_back({source.index, pos, target.index});
      }
    }
  }
  return moves;
}

std::optional<Point> FindTouchPoint(const CardGame& game, const Pile& pile, std::optional<int> card) {
  const Point corner = pile.CardCorner(card.value_or(pile.GetSize() - 1));
  // Tries the middle of the card first, then its edges and corners, where a strip may still show.
  for (const int y : {Card::HEIGHT / 2, 0, Card::HEIGHT - 1}) {
    for (const int x : {Card::WIDTH / 2, 0, Card::WIDTH - 1}) {
      const Point point = corner + Point{static_cast<float>(x), static_cast<float>(y)};
      if (game.FindStack(point) == &pile && (!card || pile.FindCard(point) == *card)) return point;
    }
  }
  return std::nullopt;
}

bool DragCard(GameController& screen, LegalMove move) {
  constexpr Point OFF_THE_BOARD{-100, -100};
  const CardGame& game = *screen.Game();
  const std::optional<Point> from = FindTouchPoint(game, game.Stack(move.source), move.card);
  if (!from) return false;
  screen.PointerDown(*from);
  screen.PointerDrag(OFF_THE_BOARD);
  // Looked up only now, while the cards are off the board and cannot cover the target.
  const std::optional<Point> to = FindTouchPoint(game, game.Stack(move.target));
  if (to) screen.PointerDrag(*to);
  screen.PointerUp();
  return to.has_value();
}

}  // namespace baize
