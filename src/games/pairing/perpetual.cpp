#include "games/common/game.h"
#include "games/common/rank_sets.h"

namespace baize::games {
namespace {

// Perpetual: deal onto four piles and join top cards of one rank, over and over, until all four of each have met.
class Perpetual final : public CardGame {
  static constexpr PileGroup WORKING{0, 3};
  static constexpr int STOCK = 4;
  static constexpr std::array helpText{help_objective,    help_obj_remove_all, help_rules,
                                       help_ws_perpetual, help_stk_deal_ws,    help_stk_empty_collect};

  static bool RemoveSet(Pile& pile) {
    if (std::ranges::count(pile.TopCards(RANK_SET_SIZE), pile.TopCard().value, &Card::value) < RANK_SET_SIZE) {
      return false;
    }
    pile.Delete(RANK_SET_SIZE);
    return true;
  }

  // A set that the stock has completed waits for a touch.
  struct WorkingRules final : CardRules {
    ClickResult DoClick(CardGame& /*game*/, Pile& stack, int /*pos*/, int num) override {
      return num == 1 && RemoveSet(stack) ? ClickResult::CHANGED : ClickResult::NONE;
    }
  };

  // The last pile that is asked before a move is the one that the card goes to.
  bool Accepts(const DropAttempt& drop) {
    if (drop.card.value != drop.top.value) return false;
    dropStack = &drop.target;
    return true;
  }

  void AddGameItems() override {
    UpdateReqSize(400, 492);
    gameHelpText = helpText;
    const auto accepts = [this](const DropAttempt& drop) { return Accepts(drop); };
    AddPiles(Row{.count = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitch = 77}, Slot::OUTLINE, South(12),
             AddRules<WorkingRules>(BuildSingly(Drop::ANY, DropEmpty::NONE).DropIf(accepts)), help_lbl_foundations);
    AddStack({BySide({.left = 6, .right = 314}), 150}, Slot::REDEAL, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
  }

  void AddItemContents() override { DealRest(MakeDeck(), Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (action == GameAction::MOVE && dropStack) RemoveSet(*dropStack);
  }

  Pile* dropStack = nullptr;
};

}  // namespace

BAIZE_GAME(Perpetual)

}  // namespace baize::games
