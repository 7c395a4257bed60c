/*
 * Builds eight foundations in a fixed order of ranks, with cards that go from the stock to the
 * waste and from there to the foundations or holding piles. When stock and waste are empty, a
 * click gathers the holding piles into a new stock. Counting those redeals is shared between the
 * click and the check after every action.
 */
#include "games/common/bases/holding_game.h"
#include "games/common/game.h"
#include "games/common/prepared_decks.h"

namespace baize::games {
namespace {

// Jubilee: each suit is built twice in a zigzag of high and low cards, by way of four holding piles.
class Jubilee final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 13};
  static constexpr int REDEALS = 2;
  // Indexed by the size of a foundation, so the entry at 0 is the King that starts it.
  static constexpr std::array FOUNDATION_ORDER{KING, ACE,   JACK, TWO,   TEN, THREE, NINE,
                                               FOUR, EIGHT, FIVE, SEVEN, SIX, QUEEN};
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_obj_2pack,  help_rules,           help_fnd_jubilee,
      help_fnd_jubilee_2, help_ws_from_stock,          help_ws_no_move, help_stk_turn_1_only, help_stk_redeal_twice};

  // The redeal is of the holding piles, and waits until the waste is played.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      if (!stack.IsEmpty()) return CardRules::DoClick(game, stack, pos, num);
      if (stack.baseNum != Slot::REDEAL || !game.Stack(WASTE).IsEmpty()) return ClickResult::NONE;
      // The last pile goes in first, so the cards of the first pile end up on top of the new
      // stock.
      for (int pile = WORKING.last; pile >= WORKING.first; --pile) {
        game.Stack(pile).MoveAll(stack, MoveOrder::REVERSE, Face::DOWN);
      }
      // Counted here by hand, since this branch bypasses the click of the base class.
      ++stack.dealCount;
      return ClickResult::CHANGED;
    }
  };

  static bool IsNextInOrder(const DropAttempt& drop) {
    const int size = drop.target.GetSize();
    // On King, Ace, Jack the size is 3, so the Two of that suit follows. The size test keeps a
    // full pile of 13 from reading past the end of the table.
    return size == 0 || (size < SUIT_SIZE && drop.card.IsTwinOf({drop.top.suit, FOUNDATION_ORDER[size]}));
  }

  void AddGameItems() override {
    UpdateReqSize(670, 394);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 83}, RankSlot(KING), SQUARED,
             Foundation(Drop::ANY, DropEmpty::KING).DropIf(IsNextInOrder), help_lbl_foundations);
    AddStack({BySide({.left = 163, .right = 427}), 228}, Slot::OUTLINE, Squared(0), TopCardOnly());
    AddStack({BySide({.left = 77, .right = 513}), 219}, Slot::REDEAL, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL1_ONLY, WASTE)));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    AddPiles(
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 299, .right = 207}), .y = 175, .pitchX = 83, .pitchY = 108},
        Slot::OUTLINE, SQUARED, HoldingPile(WASTE), help_lbl_working_stacks_v);
  }

  void AddItemContents() override {
    // The Kings are left out of the packs because they are laid on the foundations below.
    DealRest(MakeMergedPacks(ACE, QUEEN), Stack(STOCK));
    StartWithSuits(Stacks(FOUNDATIONS), KING, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Jubilee)

}  // namespace baize::games
