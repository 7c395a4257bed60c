#include "games/common/game.h"

namespace baize::games {
namespace {

// Flip 'Em: turn piles over until all sixteen show one colour, with four spare cards to cover the stubborn ones.
class FlipEm final : public CardGame {
  static constexpr PileGroup PILES{0, 15};
  static constexpr int STOCK = 16;
  static constexpr int SPARES = 4;
  static constexpr std::array helpText{help_objective, help_obj_flip_same_color, help_rules, help_fnd_flip_em,
                                       help_stk_flip_em};

  struct FoundationRules final : CardRules {
    ClickResult DoClick(CardGame& /*game*/, Pile& stack, int /*pos*/, int /*num*/) override {
      stack.MoveAll(stack, MoveOrder::REVERSE, Face::UP);
      return ClickResult::CHANGED;
    }
    bool IsFinished(CardGame& game, Pile& stack) override {
      return stack.TopCard().Color() == game.Stack(PILES.first).TopCard().Color();
    }
  };

  // The spare cards at its bottom are never dealt, and need not be played.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      return IsFinished(game, stack) ? ClickResult::NONE : CardRules::DoClick(game, stack, pos, num);
    }
    bool IsFinished(CardGame& /*game*/, Pile& stack) override { return stack.GetSize() <= SPARES; }
  };

  void AddGameItems() override {
    UpdateReqSize(433, 444);
    gameHelpText = helpText;
    AddPiles(
        Grid{.count = 16, .columns = 4, .x = BySide({.left = 101, .right = 6}), .y = 6, .pitchX = 83, .pitchY = 108},
        Slot::FOUNDATION, SQUARED, AddRules<FoundationRules>(RuleSettings().SetDrop(Drop::ANY, DropEmpty::NONE)),
        help_lbl_flip);
    AddStack({BySide({.left = 6, .right = 356}), 6}, Slot::OUTLINE, SouthEqual(10),
             AddRules<StockRules>(Stock(Click::DEAL1, PILES).SetTake(Take::SINGLE)), help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(PILES), {.up = 2});
    Deal(deck, Stack(STOCK), {.up = SPARES});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(FlipEm)

}  // namespace baize::games
