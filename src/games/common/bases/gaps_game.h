// Games on a grid of single cards from which one rank has been taken out, so that cards can move into the gaps.
#pragma once

#include "engine/card_game.h"
#include "engine/sequence.h"

namespace baize::games {

// A space of such a grid. It gives up its card, and takes one only while it is empty.
RuleSettings GapSpace();
// A card to each space that has none. One of `gapRank` leaves the game instead.
void DealAroundGaps(Pile& deck, PileRange spaces, int gapRank);

// Rows that are to run up from `firstRank`, each with its gap at the end. A gap takes the card that follows its left
// neighbour in suit. The spaces are the first piles of the board.
class GapRowRules final : public CardRules {
 public:
  struct Rows {
    int columns;
    int firstRank;
    Suits finishedSuits;  // what a finished row asks of its suits
  };

  explicit GapRowRules(const Rows& rows) : rows(rows) {}

  bool IsFinished(CardGame& game, Pile& stack) override;
  bool CanDropEmpty(CardGame& game, Pile& source, Pile& drag, Pile& target) override;

 private:
  bool Continues(const CardGame& game, const Pile& space, Card card, Suits suits) const;

  Rows rows;
};

// Rows of thirteen without the Aces, four for each pack, and a button that deals the misplaced cards again.
class GapsGame : public CardGame {
 protected:
  static constexpr int COLUMNS = SUIT_SIZE;

  explicit GapsGame(int packs = 1) : packs(packs) {}

  void AddGapsBoard();
  void AddItemContents() override;
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.copies = packs, .without = ACE}; }
  void PostAction(GameAction action) override;
  // Deals the gathered cards back. Unless overridden, Aces are shuffled in, and the gaps fall where they land.
  virtual void Redeal(Pile& gathered);

  int RowCount() const { return static_cast<int>(SUITS.size()) * packs; }
  PileRange RowAt(int row) const { return Stacks({COLUMNS * row, COLUMNS * row + COLUMNS - 1}); }

 private:
  PileGroup Spaces() const { return {0, PACK_SIZE * packs - 1}; }
  void ShuffleMisplaced();

  int packs;
};

}  // namespace baize::games
