/*
 * Alternates between filling a square of sixteen spaces and clearing it. While a space is free,
 * moves bring the next card from the stock to the waste, and court cards may go only to their own
 * places on the edge. Once the square is full the waste stays empty, which is what allows cards to
 * be matched away and space to be made.
 */
#include <optional>

#include "games/common/game.h"

namespace baize::games {
namespace {

// King's Corners: fill a square whose edge is kept for the court cards, and make room by removing tens.
class KingCorner final : public CardGame {
  static constexpr PileGroup GRID{0, 15};
  static constexpr int WASTE = 16;
  static constexpr int STOCK = 17;
  static constexpr int SIDE = 4;
  static constexpr int GOAL = 10;
  static constexpr std::array helpText{help_objective,       help_obj_remove_all_from_stk, help_rules,
                                       help_mch_king_corner, help_mch_king_corner_2,       help_mch_king_corner_3};

  // The court card that belongs on a space: Kings in the corners, Queens at the sides, Jacks at the top and the bottom.
  static std::optional<int> CourtOf(const Pile& space) {
    const auto isOuter = [](int line) { return line == 0 || line == SIDE - 1; };
    // Index 7 is row 1, column 3, so a Queen belongs there. Index 13 is row 3, column 1 and takes
    // a Jack, while index 5 lies inside and has no court card.
    const bool topOrBottom = isOuter(space.index / SIDE);
    if (isOuter(space.index % SIDE)) return topOrBottom ? KING : QUEEN;
    if (topOrBottom) return JACK;
    return std::nullopt;
  }

  static bool MayLieThere(const DropAttempt& drop) {
    // Cards up to Ten may lie anywhere. An inner space yields nullopt, which equals no rank, so
    // court cards are kept out of it.
    return drop.card.value < JACK || drop.card.value == CourtOf(drop.target);
  }
  static bool FoundationsFull(const Board& board) { return board.Stacks(GRID).CountEmpty() == 0; }

  // A turned card has to be placed before any can leave.
  struct FoundationMatcher final : CardMatcher {
    using CardMatcher::CardMatcher;

    ClickResult Match(CardGame& game, Pile& stack) override {
      return game.Stack(WASTE).IsEmpty() ? CardMatcher::Match(game, stack) : ClickResult::NONE;
    }
  };

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      // With no space free, a turned card could not be placed and would block the matcher, which
      // needs an empty waste.
      return FoundationsFull(game) ? ClickResult::NONE : CardRules::DoClick(game, stack, pos, num);
    }
  };

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 314, .landscape = 486}), ByShape({.portrait = 525, .landscape = 414}));
    gameHelpText = helpText;
    const int left = ByShape({.portrait = 6, .landscape = BySide({.left = 178, .right = 6})});
    AddPiles(Grid{.count = GRID.Count(), .columns = SIDE, .x = left, .y = 6, .pitchX = 77, .pitchY = 102},
             Slot::FOUNDATION, Squared(0),
             Foundation(Drop::NONE, DropEmpty::ANY)
                 .AlwaysFinished()
                 .SetClick(AddMatcher<FoundationMatcher>(GOAL))
                 .DropIf(MayLieThere));
    for (Pile& space : Stacks(GRID)) {
      // Shows the rank on the empty space; the rule itself is in MayLieThere.
      if (const std::optional<int> court = CourtOf(space)) space.baseNum = RankSlot(*court);
    }
    AddStack(ByShape<Place>({.portrait = {BySide({.left = 165, .right = 78}), 423},
                             .landscape = {BySide({.left = 92, .right = 320}), 156}}),
             Slot::OUTLINE, Squared(0), TopCardOnly());
    AddStack(ByShape<Place>({.portrait = {BySide({.left = 78, .right = 165}), 414},
                             .landscape = {BySide({.left = 6, .right = 400}), 147}}),
             Slot::STOCK, SQUARED, AddRules<StockRules>(Stock(Click::DEAL1_ONLY, WASTE)));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override { DealRest(MakeDeck(), Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // The test for a full square must stay: without it, the move that fills the last space would
    // turn another card and stop all matching.
    if (action == GameAction::MOVE && !FoundationsFull(*this)) RefillSpaces(*this, WASTE, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(KingCorner)

}  // namespace baize::games
