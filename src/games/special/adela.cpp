/*
 * Plays two packs onto three foundation rows of eight, where a column holds a King pile, a Jack
 * pile and a Queen pile. The Jack pile leads: its suit decides which King and Queen the column
 * takes. Nine working piles feed the rows, and PostAction fills their gaps from the stock.
 */
#include "games/common/game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Adela: Jacks build down in suit, each between the King and the Queen of its suit.
class Adela final : public CardGame {
  static constexpr PileGroup KINGS{0, 7};
  static constexpr PileGroup JACKS{8, 15};
  static constexpr PileGroup QUEENS{16, 23};
  static constexpr PileGroup WORKING{24, 32};
  static constexpr int STOCK = 33;
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations,
                                       help_obj_2pack,     help_rules,
                                       help_fnd_adela,     help_fnd_adela_2,
                                       help_fnd_adela_3,   help_ws_suit_asc,
                                       help_ws_multi_move, help_gen_empty_auto_from_stk,
                                       help_stk_deal_ws};

  struct FoundationRules final : CardRules {
    bool IsFinished(CardGame& game, Pile& stack) override {
      // A King or Queen pile is done with its single card, while a Jack pile goes by the finish
      // number, eleven cards from Jack down to Ace. Together that makes 8 + 88 + 8 = 104 cards.
      return (!JACKS.Contains(stack) && stack.GetSize() == 1) || CardRules::IsFinished(game, stack);
    }
  };

  // A King or a Queen lies alone, and waits for the Jack of its column.
  static bool AttendsItsJack(const DropAttempt& drop) {
    if (JACKS.Contains(drop.target)) return true;
    // The remainder gives the column only because all three groups start at a multiple of eight:
    // Queen pile 18 gives 18 % 8 = 2, and so looks at Jack pile 10.
    return !drop.top && drop.card.suit == drop.game.Stack(JACKS[drop.target.index % JACKS.Count()]).TopCard().suit;
  }

  void AddGameItems() override {
    UpdateReqSize(771, 732);
    gameHelpText = helpText;
    const int x = BySide({.left = 104, .right = 12});
    CardRules& rules = AddRules<FoundationRules>(Foundation(Drop::DESC_SUIT, DropEmpty::ANY)
                                                     .SetFinishNum(JACK)
                                                     .DropIf(StartsWithSlotRank)
                                                     .DropIf(AttendsItsJack));
    AddPiles(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, RankSlot(KING), SQUARED, rules);
    AddPiles(Row{.count = 8, .x = x, .y = 114, .pitch = 83}, RankSlot(JACK), SQUARED, rules);
    AddPiles(Row{.count = 8, .x = x, .y = 222, .pitch = 83}, RankSlot(QUEEN), SQUARED, rules);
    AddHelpLabel(help_lbl_foundations, KINGS.first, QUEENS.last);
    // Working piles build up while the Jack piles build down, so a run of Five, Six, Seven has the
    // Seven on top and can be played off in the order needed.
    AddPiles(Row{.count = 9, .x = 18, .y = 342, .pitch = 83}, Slot::OUTLINE, South(9),
             BuildRuns(Take::ANY, Drop::ASC_SUIT, DropEmpty::ANY).TakeIf(IsRun({Direction::UP, Suits::SAME})),
             help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 685}), 156}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Gaps are filled after a move and after no other kind of action.
    if (action == GameAction::MOVE) RefillSpaces(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Adela)

}  // namespace baize::games
