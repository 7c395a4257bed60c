/*
 * Fills a grid with single cards, lets a gap take the card that continues its row, and on request
 * deals the misplaced cards again. Rows and columns are worked out from a pile's index, so the
 * spaces must come before all other piles. A shuffle keeps the run at the head of each row, and
 * the Aces it mixes in leave again as they are dealt, which makes the new gaps.
 */
#include "games/common/bases/gaps_game.h"

#include "games/common/game.h"
#include "games/common/redeal_button.h"

namespace baize::games {
namespace {

constexpr int SHUFFLES = 3;

// How many cards at the head of the row already run up in suit from a Two.
int CountPlaced(PileRange row) {
  // The first card sets the suit: 2, 3, 4 of hearts and then 5 of spades gives 3. A row that does
  // not begin with a Two gives 0.
  int placed = 0;
  while (placed < row.Count() && row[placed].TopCard().IsTwinOf({row[0].TopCard().suit, TWO + placed})) ++placed;
  return placed;
}

}  // namespace

RuleSettings GapSpace() { return Cell().SetAutoDrop(); }

void DealAroundGaps(Pile& deck, PileRange spaces, int gapRank) {
  for (Pile& space : spaces) {
    // Passing over filled spaces is what keeps the placed cards where they are in a redeal.
    if (!space.IsEmpty()) continue;
    deck.MoveTop(space);
    if (space.TopCard().value == gapRank) space.Delete(1);
  }
}

bool GapRowRules::IsFinished(CardGame& game, Pile& stack) {
  // With thirteen columns, pile 27 is in column 1 of the third row.
  const int column = stack.index % rows.columns;
  if (column == rows.columns - 1) return stack.IsEmpty();
  const Card card = stack.TopCard();
  // The rank must fit the column as well as the neighbour: from a Two, column 3 needs a Five.
  return card.value == rows.firstRank + column && Continues(game, stack, card, rows.finishedSuits);
}

bool GapRowRules::CanDropEmpty(CardGame& game, Pile& /*source*/, Pile& drag, Pile& target) {
  // A move must match in suit even where finishedSuits asks less of a finished row.
  return Continues(game, target, drag.BottomCard(), Suits::SAME);
}

bool GapRowRules::Continues(const CardGame& game, const Pile& space, Card card, Suits suits) const {
  // The first column has no left neighbour, as the pile before it ends the row above, so a
  // first-rank card of any suit will do.
  if (space.index % rows.columns == 0) return card.value == rows.firstRank;
  return Sequence{Direction::UP, suits}.Follows(card, game.Stack(space.index - 1).TopCard());
}

void GapsGame::AddGapsBoard() {
  const int buttonY = 15 + 102 * RowCount();
  UpdateReqSize(1007, buttonY + 114);
  AddPiles(Grid{.count = Spaces().Count(), .columns = COLUMNS, .x = 6, .y = 6, .pitchX = 77, .pitchY = 102},
           Slot::FOUNDATION, Squared(0),
           AddRules<GapRowRules>(GapSpace(),
                                 GapRowRules::Rows{.columns = COLUMNS, .firstRank = TWO, .finishedSuits = Suits::SAME}),
           help_lbl_working_spaces_v);
  // Added straight after the spaces, where PostAction looks for it.
  AddStack({468, buttonY}, Slot::REDEAL, Squared(0),
           AddRules<RedealButtonRules>({}, /*counted=*/true, [this] { ShuffleMisplaced(); }), help_lbl_shuffle);
}

void GapsGame::AddItemContents() {
  Pile deck = packs == 1 ? MakeDeck() : MakeMergedPacks();
  DealAroundGaps(deck, Stacks(Spaces()), ACE);
}

void GapsGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  LimitRedeals(Stack(Spaces().last + 1), SHUFFLES);
}

void GapsGame::Redeal(Pile& gathered) {
  // The Aces make the cards match the empty spaces: with 20 of one pack's 48 cards in place, 28 +
  // 4 fill the other 32.
  for (int pack = 0; pack < packs; ++pack) DealRest(MakeDeck(ACE, ACE), gathered);
  gathered.Shuffle();
  DealAroundGaps(gathered, Stacks(Spaces()), ACE);
}

void GapsGame::ShuffleMisplaced() {
  Pile gathered;
  for (int row = 0; row < RowCount(); ++row) {
    const PileRange spaces = RowAt(row);
    for (int column = CountPlaced(spaces); column < COLUMNS; ++column) spaces[column].MoveTop(gathered);
  }
  Redeal(gathered);
}

}  // namespace baize::games
