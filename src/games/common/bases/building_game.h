// A game of foundations and working piles, often with a reserve, a stock and a waste. It remembers which piles have
// which role, and so can deal to them and look after the stock, the spaces and the start rank after every action.
#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "games/common/game.h"
#include "games/common/prepared_decks.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {

struct StockSite {
  Place stock;
  Place waste;
  Spread wasteSpread = SQUARED;
};

// The waste lies next to the stock, on the side that faces the middle of the board.
StockSite WasteBeside(Place stock, int pitch = 86);

struct StockUse {
  static constexpr int WITHOUT_LIMIT = std::numeric_limits<int>::max();

  Click turn = Click::DEAL1;
  int redeals = 0;
};

// Face-up cards, dealt in this order.
struct OpeningDeal {
  int firstFoundation = 0;
  int eachReserve = 0;
  int eachWorking = 0;
};

class BuildingGame : public CardGame {
 protected:
  // These label their piles in the usual way. A game that labels them otherwise adds them and sets the role itself.
  void AddFoundations(const Places& places, const RuleSettings& rules = OpenFoundation(), Slot slot = RankSlot(ACE));
  void AddStartRankFoundations(const Places& places, const RuleSettings& rules = SameStartFoundation());
  void AddWorkingPiles(const Places& places, Spread spread, PileRules rules, Slot slot = Slot::OUTLINE);
  void AddWorkingRows(const Row& upper, const Row& lower, Spread spread, PileRules rules);
  void AddReserve(const Places& places, Slot slot, Spread spread);
  void AddWasteAndStock(const StockSite& site, StockUse use = {});
  // A stock that is only touched: while it shows as one that redeals, a touch runs `redeal`. Redeals without a limit
  // are not counted, and so cost no points.
  void AddRedealButton(Place place, Spread spread, HelpKey label, int redeals, std::function<void()> redeal);

  // What is left of the deck goes to the stock.
  void DealOut(Pile deck, OpeningDeal deal);
  // Empties the working piles onto `heap`, which then gives the cards back from the bottom of the first pile on.
  void GatherWorkingPiles(Pile& heap, Face face = Face::UP);
  // Each working pile in turn gets so many cards, one at a time.
  void RedealWorkingPiles(Pile& heap, int cardsEach);

  void PostAction(GameAction action) override;

  // The roles. One that a game does not have stays empty.
  PileGroup foundations = NO_PILES;
  PileGroup working = NO_PILES;
  PileGroup reserve = NO_PILES;
  int waste = Pile::OFF_BOARD;
  int stock = Pile::OFF_BOARD;

  // What follows every action.
  std::optional<int> redealLimit;
  bool showsStartRank = false;
  bool refillsSpaces = false;  // an empty working pile takes the top card of the waste, or else of the stock

 private:
  static constexpr PileGroup NO_PILES{0, -1};
};

}  // namespace baize::games
