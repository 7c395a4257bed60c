/*
 * Deals eight columns on top of Kings and lets their top cards go to a waste that the stock also
 * feeds. Aces moved from the waste to the reserve pay for a single redeal: PostAction opens it by
 * switching the stock's slot, and the stock's own rules carry it out on a click. The slot and the
 * deal count of the stock are the state the two share.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// King's Way: clear eight columns down to their Kings, a rank up or down in the other colour each time.
class KingsWay final : public CardGame {
  static constexpr PileGroup COLUMNS{0, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr int RESERVE = 10;
  static constexpr std::array SUIT_ORDER{Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB};
  static constexpr std::array helpText{help_objective,     help_obj_kings_way,   help_rules,        help_stk_turn_1,
                                       help_stk_kings_way, help_stk_kings_way_2, help_res_kings_way};

  // Each Ace in the reserve buys back one card from the bottom of the waste. The rest of the waste leaves the game.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      if (stack.IsEmpty() && stack.baseNum == Slot::REDEAL) {
        Pile& waste = game.Stack(WASTE);
        // With 45 cards in the waste and 3 Aces in the reserve, 42 are deleted and 3 go back to
        // the stock.
        waste.Delete(waste.GetSize() - game.Stack(RESERVE).GetSize());
        waste.MoveAll(stack, MoveOrder::REVERSE, Face::DOWN);
        // PostAction offers a redeal only while this count is zero, so without this step the stock
        // could be refilled again.
        ++stack.dealCount;
        return ClickResult::CHANGED;
      }
      return CardRules::DoClick(game, stack, pos, num);
    }
  };

  // Position 0 is the King, which never leaves its column; a column down to that one card is
  // finished.
  static bool IsAboveTheKing(const TakeAttempt& take) { return take.pos > 0; }
  static bool IsAnAce(const DropAttempt& drop) { return drop.card.value == ACE; }

  void AddGameItems() override {
    UpdateReqSize(622, 385);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 77}, Slot::ABSENT, SouthEqual(5),
             TopCardOnly().SetClick(Click::SHOW).SetFinishNum(1).TakeIf(IsAboveTheKing), help_lbl_working_stacks);
    AddStack({278, 274}, Slot::OUTLINE, SQUARED,
             OpenFoundation(Drop::ANY, DropEmpty::NONE)
                 .AlwaysFinished()
                 .DropIf(Builds({Direction::UP_OR_DOWN, Suits::ALT_COLOR})));
    AddStack({BySide({.left = 195, .right = 361}), 274}, Slot::STOCK, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL1, WASTE).AlwaysFinished()));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    AddStack({BySide({.left = 432, .right = 124}), 274}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY).AlwaysFinished().DropIf(ComesFrom(WASTE)).DropIf(IsAnAce), help_lbl_reserve);
  }

  void AddItemContents() override {
    // Kings are left out because the loop sets one under each column: 96 cards and 8 Kings make
    // 104. Each column then takes five more, which leaves 56 for the stock.
    Pile deck = MakeMergedPacks(ACE, QUEEN);
    for (Pile& column : Stacks(COLUMNS)) {
      column.Add({SUIT_ORDER[column.index % SUIT_ORDER.size()], KING});
      Deal(deck, column, {.down = 1, .up = 4});
    }
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // With no Ace in the reserve a redeal would bring back no cards, so the slot stays closed.
    const bool canRedeal = Stack(STOCK).dealCount == 0 && !Stack(RESERVE).IsEmpty();
    Stack(STOCK).baseNum = canRedeal ? Slot::REDEAL : Slot::STOCK;
  }
};

}  // namespace

BAIZE_GAME(KingsWay)

}  // namespace baize::games
