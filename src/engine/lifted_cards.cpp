/*
 * Holds a pile's top cards in a pooled pile while target rules are asked, then hands them on or
 * returns them.
 */
#include "engine/lifted_cards.h"

#include "engine/card_rules.h"

namespace baize {

LiftedCards::LiftedCards(CardGame& game, Pile& source, int num)
    : game(game), source(source), asTheyLay(source.TopCards(num).begin(), source.Cards().end()) {
  // The copy has to be made first, because this turns the cards face up.
  source.Move(*lifted, num, MoveOrder::SAME, Face::UP);
}

LiftedCards::~LiftedCards() {
  for (const Card card : asTheyLay) source.Add(card);
}

bool LiftedCards::CanDropOn(Pile& target, DropCheckType check) const {
  return &target != &source && target.rules->CanDrop(game, source, *lifted, target, check);
}

void LiftedCards::PlaceOn(Pile& target) {
  lifted->MoveAll(target, MoveOrder::SAME, Face::UP);
  // Otherwise the destructor would add them to the source too.
  asTheyLay.clear();
}

}  // namespace baize
