// Spider: on piles fed by a stock, join runs from King to Ace, each of which then leaves the table.
// Its forms differ in their cards, in the number of their piles, and in whether a run must keep to one suit.
#pragma once

#include "engine/card_game.h"
#include "engine/sequence.h"

namespace baize::games {

struct SpiderForm {
  int piles = 10;
  int uprightStockX = 343;
  Suits runs = Suits::SAME;
};

inline constexpr SpiderForm ONE_PACK_SPIDER{.piles = 7, .uprightStockX = 237};

class SpiderGame : public CardGame {
 protected:
  void AddSpiderBoard(const SpiderForm& newForm = {});
  // Each of the ten piles gets `hidden` cards face down, the first four one more, and then one face up.
  void DealSpider(Pile deck, int hidden = 4);
  void PostAction(GameAction action) override;

  PileGroup Working() const { return {0, form.piles - 1}; }
  Pile& StockPile() const { return Stack(form.piles); }

 private:
  SpiderForm form;
};

}  // namespace baize::games
