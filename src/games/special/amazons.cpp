/*
 * Plays a pack of 28 cards onto four foundations, each tied by its place to the working pile below
 * it. StockRules deals to the working piles and skips those whose foundation is full, while
 * ComesNext holds a card to its own column. Both rely on the two groups having the same length and
 * order.
 */
#include "games/common/game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Amazons: build Ace, then Seven to Queen, each foundation from the pile right below it.
class Amazons final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup WORKING{4, 7};
  static constexpr int STOCK = 8;
  // Ace, Seven, Eight, Nine, Ten, Jack and Queen.
  static constexpr int FULL = 7;
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_obj_amazons,   help_rules,       help_fnd_amazons,
      help_fnd_amazons_2, help_fnd_amazons_3,          help_fnd_amazons_4, help_stk_deal_ws, help_stk_amazons,
      help_ws_no_move,    help_stk_redeal_many};

  // The pile below a finished foundation is passed over.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      // With no cards left, or none to turn, the click is left to the ordinary stock rules.
      if (stack.IsEmpty() || num == 0) return CardRules::DoClick(game, stack, pos, num);
      const int sizeBefore = stack.GetSize();
      for (int i = 0; i < WORKING.Count(); ++i) {
        if (game.Stack(FOUNDATIONS[i]).GetSize() != FULL) stack.MoveTop(game.Stack(WORKING[i]));
      }
      // Comparing sizes reports a change only if some card was dealt, which is not so when all
      // four foundations are full.
      return stack.GetSize() < sizeBefore ? ClickResult::CHANGED : ClickResult::NONE;
    }
  };

  // Aces, which go to the first empty foundation, and Queens may come from any pile.
  static bool ComesNext(const DropAttempt& drop) {
    const int place = drop.target.index;
    // Counting the empty piles up to and including the target finds the leftmost one: with piles 1
    // and 2 empty, pile 2 counts two and is refused, while pile 1 counts one and takes the Ace.
    if (drop.card.value == ACE) return !drop.top && drop.game.Stacks({FOUNDATIONS.first, place}).CountEmpty() == 1;
    if (drop.card.value < QUEEN && drop.source.index != WORKING[place]) return false;
    // A lone Ace has size 1 and asks for 6 + 1, a Seven; six cards ask for 6 + 6, a Queen. An
    // empty pile would ask for a Six, which the pack lacks.
    return drop.card.suit == drop.top.suit && drop.card.value == SIX + drop.target.GetSize();
  }

  void AddGameItems() override {
    UpdateReqSize(460, 411);
    gameHelpText = helpText;
    const int x = BySide({.left = 122, .right = 12});
    AddPiles(Row{.count = 4, .x = x, .y = 6, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY).SetFinishNum(FULL).DropIf(ComesNext), help_lbl_foundations);
    AddPiles(Row{.count = 4, .x = x, .y = 117, .pitch = 83}, Slot::OUTLINE, SouthEqual(6), TopCardOnly(),
             help_lbl_working_stacks);
    AddStack({BySide({.left = 12, .right = 368}), 117}, Slot::REDEAL, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL1, WORKING)), help_lbl_stock);
  }

  std::optional<PartPacks> CardsInPlay() const override {
    // The Ace is counted here as the rank above the King, 14, so the range runs from 7 to 14 with
    // 13 left out.
    return PartPacks{.fromRank = SEVEN, .toRank = KING + ACE, .without = KING};
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(SEVEN, QUEEN);
    for (const Suit suit : SUITS) deck.Add({suit, ACE});
    // The Aces were added on top of the deck, so it needs shuffling after them.
    deck.Shuffle();
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    ShowRanksInTurn(Stacks(FOUNDATIONS), ACE);
  }
};

}  // namespace

BAIZE_GAME(Amazons)

}  // namespace baize::games
