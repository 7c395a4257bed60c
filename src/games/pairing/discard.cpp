/*
 * A click removes the top card of a pile if another pile shows a higher one of its suit. When
 * nothing can go, the stock deals one more card to each of the four piles. Cards can be moved only
 * into an empty pile, which brings the ones beneath them into play.
 */
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Discard: a card leaves when a higher one of its suit shows, until only the four Aces are left.
class Discard final : public CardGame {
  static constexpr PileGroup PILES{0, 3};
  static constexpr int STOCK = 4;
  static constexpr std::array helpText{
      help_objective,    help_obj_remove_all_but_aces, help_rules,       help_mch_suit_lower,
      help_gen_ace_high, help_gen_empty_any_card,      help_stk_deal_fnd};

  // The Ace counts as 14, so no card outranks it and it can never be removed.
  static int AceHigh(Card card) { return card.value == ACE ? KING + 1 : card.value; }
  static bool HasSpace(const TakeAttempt& take) { return take.game.Stacks(PILES).CountEmpty() > 0; }

  struct FoundationRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int num) override {
      // The clicked pile is searched too, but its card is not higher than itself. A Nine of Hearts
      // goes while the Queen of Hearts shows, but not for a Queen of Spades.
      const auto outranks = [card = stack.TopCard()](const Pile& other) {
        return other.TopCard().suit == card.suit && AceHigh(other.TopCard()) > AceHigh(card);
      };
      if (num != 1 || std::ranges::none_of(game.Stacks(PILES), outranks)) return ClickResult::NONE;
      stack.Delete(1);
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(400, ByShape({.portrait = 492, .landscape = 396}));
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitch = 77}, Slot::FOUNDATION,
             South(ByShape({.portrait = 12, .landscape = 9})),
             AddRules<FoundationRules>(OpenFoundation(Drop::NONE, DropEmpty::ANY).SetFinishNum(1).TakeIf(HasSpace)),
             help_lbl_foundations);
    AddStack({BySide({.left = 6, .right = 314}), 150}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, PILES),
             help_lbl_stock);
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(PILES), 1, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(Discard)

}  // namespace baize::games
