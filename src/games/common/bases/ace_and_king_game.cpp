/*
 * Sets up the piles of games whose eight foundations start from dealt Aces and Kings, and deals
 * all other cards evenly. AddAcesAndKings has to add its piles before any others, because ACES and
 * KINGS are the fixed indices 0 to 7. The working group must be set before the deal, which divides
 * by its size, and the crescent button reads it again at each touch.
 */
#include "games/common/bases/ace_and_king_game.h"

#include <vector>

namespace baize::games {
namespace {

constexpr int CRESCENT_SHUFFLES = 3;

void BringBottomToTop(Pile& pile) {
  // The rotation needs at least one card, since begin() + 1 would otherwise lie past the end.
  if (pile.IsEmpty()) return;
  std::vector<Card> cards(pile.Cards().begin(), pile.Cards().end());
  // From the bottom, 5, 9, 2 becomes 9, 2, 5, so the old bottom card is added last.
  std::rotate(cards.begin(), cards.begin() + 1, cards.end());
  pile.Delete(pile.GetSize());
  for (const Card card : cards) pile.Add(card);
}

}  // namespace

void AceAndKingGame::AddAcesAndKings(Place aces, Place kings) {
  AddPiles(Row{.count = 4, .x = aces.x, .y = aces.y, .pitch = 86}, RankSlot(ACE), SQUARED,
           Foundation(Drop::ASC_SUIT, DropEmpty::NONE));
  AddPiles(Row{.count = 4, .x = kings.x, .y = kings.y, .pitch = 86}, RankSlot(KING), SQUARED,
           Foundation(Drop::DESC_SUIT, DropEmpty::NONE));
  foundations = {ACES.first, KINGS.last};
  AddHelpLabel(help_lbl_foundations, foundations.first, foundations.last);
  SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
}

void AceAndKingGame::AddKiteBoard() {
  AddAcesAndKings({104, 240}, {104, 129});
  CardRules& rules = AddRules(SinglesInOrder(ONE_STEP_WRAPPED, DropEmpty::ANY));
  AddWorkingRows(Row{.count = 4, .x = 104, .y = 6, .pitch = 86}, Row{.count = 4, .x = 104, .y = 363, .pitch = 86},
                 SQUARED, rules);
  for (const int x : {6, 460}) {
    // Only the end of the group moves on, so the rows and both side columns make one group of 4 +
    // 4 + 2 + 2 = 12.
    working.last = AddPiles(Column{.count = 2, .x = x, .y = 129, .pitch = 111}, Slot::OUTLINE, SQUARED, rules,
                            help_lbl_working_stacks_v)
                       .last;
  }
}

RuleSettings AceAndKingGame::CrescentPiles() { return SinglesInOrder(NEIGHBOUR_IN_SUIT_WRAPPED, DropEmpty::NONE); }

void AceAndKingGame::AddCrescentButton(Place place, Spread spread) {
  AddRedealButton(place, spread, help_lbl_shuffle, CRESCENT_SHUFFLES,
                  [this] { std::ranges::for_each(Stacks(working), BringBottomToTop); });
}

void AceAndKingGame::AddItemContents() {
  const Pile deck = ShuffleTogether({MakeDeck(TWO, QUEEN), MakeDeck()});
  // The deck holds 44 + 52 = 96 cards, so twelve piles get eight each.
  DealOut(deck, {.eachWorking = deck.GetSize() / working.Count()});
  const auto suits = {Suit::HEART, Suit::CLUB, Suit::DIAMOND, Suit::SPADE};
  StartWithSuits(Stacks(ACES), ACE, suits);
  StartWithSuits(Stacks(KINGS), KING, suits);
}

}  // namespace baize::games
