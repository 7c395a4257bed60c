// The cards that a game's board holds before the first move, for the diagram of its rules.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"

namespace baize {

class ApartGame;

// For each pile of the board, the card that lies on it alone and face up when play begins, or no card. That is a card
// that every deal puts there, such as an Ace dealt to each foundation, or the card that this deal put on the one pile
// of its kind that begins with a card, such as a base card or the centre of a grid: then the board's own first card.
// The deal that the rules text is read from is one of the deals compared; none gives no cards.
std::vector<Card> DealtCards(const std::string& gameName, const ApartGame* rulesDeal, const Board& board);

}  // namespace baize
