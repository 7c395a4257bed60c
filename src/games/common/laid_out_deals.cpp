/*
 * Picks certain cards out by rank before the final shuffle, either to omit them or to lay them on
 * the board.
 */
#include "games/common/laid_out_deals.h"

#include "engine/deck.h"
#include "games/common/dealing.h"

namespace baize::games {

Pile MakePacksByRank(int packs, const std::function<bool(Card card, int pack)>& isLeftOut) {
  Pile deck;
  for (int rank = ACE; rank <= KING; ++rank) {
    for (int pack = 0; pack < packs; ++pack) {
      for (const Suit suit : SUITS) {
        // The test also gets the pack, so one copy of a card can be left out and its twin kept.
        if (!isLeftOut({suit, rank}, pack)) deck.Add({suit, rank});
      }
    }
  }
  deck.Shuffle();
  return deck;
}

void DealAroundAces(Board& board, PileGroup foundations, PileGroup spaces, int stock) {
  StartWithRank(board.Stacks(foundations), ACE);
  // Without the Aces 48 cards remain, so twelve spaces would leave 36 for the stock.
  Pile deck = MakeDeck(TWO, KING);
  DealEach(deck, board.Stacks(spaces), {.up = 1});
  deck.Shuffle();
  DealRest(deck, board.Stack(stock));
}

}  // namespace baize::games
