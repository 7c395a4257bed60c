/*
 * Provides a stock that places its own cards: a click looks up the rank of the top card in the
 * routes and moves the card to the next pile of its route, or to the newest working pile if it has
 * none. The King version must add its foundations, working piles and stock in that order, to match
 * the numbers 0 to 7, 8 to 15 and 16.
 */
#include "games/common/bases/rank_routing_game.h"

#include <utility>

#include "games/common/game.h"
#include "games/common/pile_locks.h"
#include "games/common/prepared_decks.h"

namespace baize::games {
namespace {

class StockRules final : public CardRules {
 public:
  StockRules(std::map<int, PileGroup> routes, PileGroup working) : routes(std::move(routes)), working(working) {}

  ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int num) override {
    if (stack.IsEmpty() || num == 0) return ClickResult::NONE;
    const auto route = routes.find(stack.TopCard().value);
    const bool startsPile = route != routes.end();
    const PileRange piles = game.Stacks(startsPile ? route->second : working);
    // Piles are started from the first on, so the count of started ones is also the index of the
    // next. With three working piles begun, a King goes to index 3 and a 7 to index 2. The clamp
    // keeps the index in range when none or all have been started.
    const int started = piles.Count() - piles.CountEmpty();
    stack.MoveTop(piles[std::clamp(startsPile ? started : started - 1, 0, piles.Count() - 1)]);
    return ClickResult::CHANGED;
  }

 private:
  std::map<int, PileGroup> routes;
  PileGroup working;
};

bool HoldsOnlyItsStart(const DropAttempt& drop) { return drop.target.GetSize() == 1; }

constexpr PileGroup FOUNDATIONS{0, 7};
constexpr int FIRST_WORKING = 8;
constexpr int STOCK = 16;

}  // namespace

void RankRoutingGame::AddRoutedPiles(const Places& working, int pileRank, Place stock, Routes foundations) {
  // LeavesBottomCard keeps the starting card in place, so a started pile does not empty and the
  // count in StockRules stays right. One card is therefore also what a finished pile holds.
  const PileGroup piles = AddPiles(
      working, Slot::OUTLINE, South(ByShape({.portrait = 15, .landscape = 9})),
      BuildSingly(Drop::ANY, DropEmpty::ANY).SetFinishNum(1).TakeIf(LeavesBottomCard).DropIf(HoldsOnlyItsStart),
      help_lbl_working_stacks);
  Routes routes = std::move(foundations);
  // An entry that already exists is kept by emplace, so `foundations` must not contain `pileRank`.
  routes.emplace(pileRank, piles);
  AddStack(stock, Slot::STOCK, SQUARED, AddRules<StockRules>({}, std::move(routes), piles), help_lbl_stock);
}

void KingRoutingGame::AddKingRoutingBoard(int topRank) {
  // Kept for the deal, which builds the packs up to this rank, so the board must be set up first.
  highest = topRank;
  UpdateReqSize(717, ByShape({.portrait = 714, .landscape = 522}));
  AddPiles(Row{.count = 8, .x = BySide({.left = 53, .right = 12}), .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
           Foundation(Drop::ASC_ANY).SetFinishNum(topRank), help_lbl_foundations);
  AddRoutedPiles(Row{.count = 8, .x = BySide({.left = 101, .right = 6}), .y = 126, .pitch = 77}, KING,
                 {BySide({.left = 6, .right = 631}), 177}, {{ACE, FOUNDATIONS}});
  SetCompleter<KlondikeCompleter>();
}

void KingRoutingGame::AddItemContents() {
  // One King is laid out at once, so the first card from the stock has a pile to fall on. With
  // Queen as the highest rank, the stock gets 3 + 4 Kings and two lots of 48 cards, 103 in all.
  Pile deck = MakeDeck(KING, KING);
  deck.MoveTop(Stack(FIRST_WORKING));
  DealRest(ShuffleTogether({deck, MakeDeck(KING, KING), MakeDeck(ACE, highest), MakeDeck(ACE, highest)}), Stack(STOCK));
}

}  // namespace baize::games
