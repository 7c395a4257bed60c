/*
 * A full pack fills four rows of thirteen spaces, and a second pack is turned from the stock to
 * the waste. PostAction marks the space that holds the twin of the turned card, and a click on
 * another space in the same row or column swaps the two. The waste's dealCount links the steps: a
 * swap uses it up, which clears the mark, and the next change at the stock allows a swap again.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Pas De Deux: sort a grid into its suits. Each card of a second pack lets its twin swap once, along its row or column.
class PasDeDeux final : public CardGame {
  static constexpr PileGroup SPACES{0, 51};
  static constexpr int WASTE = 52;
  static constexpr int STOCK = 53;
  static constexpr int COLUMNS = SUIT_SIZE;
  static constexpr int REDEALS = 1;
  // The waste's dealCount tells whether its card has had its swap, so that this is saved with the position.
  enum Swap { SWAP_ALLOWED, SWAP_MADE };
  static constexpr std::array helpText{help_objective,       help_obj_pas_de_deux, help_obj_2pack,
                                       help_rules,           help_ws_pas_de_deux,  help_stk_turn_1,
                                       help_stk_redeal_once, help_stk_pas_de_deux, help_stk_pas_de_deux_2};

  struct FoundationRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      Pile* marked = FindMarkedInLine(game, stack);
      // A click on the marked card itself, or away from its row and column, changes nothing.
      if (!marked || marked == &stack) return ClickResult::NONE;
      // The clicked card waits in a temporary pile, so that each space is empty before it receives
      // its new card.
      Pile hand;
      stack.MoveTop(hand);
      marked->MoveTop(stack);
      hand.MoveTop(*marked);
      game.Stack(WASTE).dealCount = SWAP_MADE;
      return ClickResult::CHANGED;
    }

    bool IsFinished(CardGame& game, Pile& stack) override {
      // A suit may settle in any row, because an Ace in column 0 is enough to start one. Space 15
      // is in column 2, so it needs a Three of the suit that lies in space 14.
      const int column = stack.index % COLUMNS;
      const Card card = stack.TopCard();
      return card.value == ACE + column && (column == 0 || card.suit == game.Stack(stack.index - 1).TopCard().suit);
    }

    // Looks along the row first and then down the column. For space 15 these are spaces 13 to 25,
    // then 2, 15, 28 and 41. The grid holds a single pack, so there is one twin at most to find.
    static Pile* FindMarkedInLine(const Board& board, const Pile& space) {
      const int column = space.index % COLUMNS;
      const int rowStart = space.index - column;
      for (Pile& other : board.Stacks({rowStart, rowStart + COLUMNS - 1})) {
        if (other.markNum != Mark::NONE) return &other;
      }
      for (int index = column; index <= SPACES.last; index += COLUMNS) {
        if (board.Stack(index).markNum != Mark::NONE) return &board.Stack(index);
      }
      return nullptr;
    }
  };

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      const ClickResult result = CardRules::DoClick(game, stack, pos, num);
      // A click that changes nothing must not give back a swap that has been used.
      if (result == ClickResult::CHANGED) game.Stack(WASTE).dealCount = SWAP_ALLOWED;
      return result;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(1007, 537);
    gameHelpText = helpText;
    AddPiles(Grid{.count = SPACES.Count(), .columns = COLUMNS, .x = 6, .y = 6, .pitchX = 77, .pitchY = 102},
             RankSlot(ACE), ONE_SPOT, AddRules<FoundationRules>(), help_lbl_working_spaces_v);
    // Each outline shows the rank its column wants, from Ace in column 0 to King in column 12.
    for (Pile& space : Stacks(SPACES)) space.baseNum = RankSlot(ACE + space.index % COLUMNS);
    AddStack({BySide({.left = 510, .right = 426}), 423}, Slot::OUTLINE, SQUARED, RuleSettings().AlwaysFinished());
    AddStack({BySide({.left = 426, .right = 510}), 423}, Slot::REDEAL, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL1, WASTE).AlwaysFinished()));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(SPACES), {.up = 1});
    DealRest(MakeDeck(), Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // An empty card stands for a used swap, and the loop then clears the marks.
    const Card turned = Stack(WASTE).dealCount == SWAP_ALLOWED ? Stack(WASTE).TopCard() : Card{};
    for (Pile& space : Stacks(SPACES)) {
      space.markNum = turned && space.TopCard().IsTwinOf(turned) ? Mark::SELECTED : Mark::NONE;
    }
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(PasDeDeux)

}  // namespace baize::games
