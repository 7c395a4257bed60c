/*
 * Runs a two-pack solitaire in which the foundations take Ace to Ten and the court cards stay
 * behind on the working piles. StockRules changes what a click on the stock does once it has been
 * turned over, and WorkingRules decides when a working pile counts as done. The index constants
 * depend on the order in which AddGameItems adds foundations, reserve, working piles, waste and
 * stock.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Octave: build Ace to Ten, and leave King, Queen and Jack in alternating colours on every pile.
class Octave final : public CardGame {
  static constexpr PileGroup RESERVE{8, 15};
  static constexpr PileGroup WORKING{16, 23};
  static constexpr int WASTE = 24;
  static constexpr int STOCK = 25;
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{
      help_objective,      help_obj_octave,         help_obj_2pack,      help_rules,           help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card, help_stk_turn_1,     help_stk_redeal_once, help_stk_octave,
      help_stk_octave_2,   help_res_begin_0,        help_res_move_fnd_ws};

  struct WorkingRules final : CardRules {
    // Wants the whole pile to be one run from King to Jack in alternating colours, such as a red
    // King, black Queen and red Jack. Such a run has exactly three cards, so no size test is
    // needed. Eight piles of three hold all 24 court cards of two packs.
    bool IsFinished(CardGame& /*game*/, Pile& stack) override {
      return stack.BottomCard().value == KING && stack.TopCard().value == JACK &&
             Sequence{Direction::DOWN, Suits::ALT_COLOR}.IsRun(stack.Cards());
    }
  };

  // The second pass only fills the gaps in the reserve and an empty waste.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      // Until the first redeal the stock deals to the waste as usual.
      if (stack.dealCount == 0) return CardRules::DoClick(game, stack, pos, num);
      if (num == 0) return ClickResult::NONE;
      // The refills report nothing here, so the size of the stock shows whether a card moved. With
      // no gap in the reserve and a card on the waste, the size stays the same and the click
      // counts as NONE.
      const int sizeBefore = stack.GetSize();
      RefillSpaces(game, RESERVE, {STOCK});
      RefillSpaces(game, WASTE, {STOCK});
      return stack.GetSize() < sizeBefore ? ClickResult::CHANGED : ClickResult::NONE;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(717, ByShape({.portrait = 720, .landscape = 528}));
    gameHelpText = helpText;
    // TEN serves as a number of cards here: Ace to Ten makes ten, so a full foundation takes no
    // Jack.
    AddPiles(Row{.count = 8, .x = BySide({.left = 53, .right = 12}), .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             Foundation().SetFinishNum(TEN).DropIf(HoldsAtMost(TEN)), help_lbl_foundations);
    const int x = BySide({.left = 101, .right = 6});
    AddPiles(Row{.count = 8, .x = x, .y = 120, .pitch = 77}, Slot::OUTLINE, ONE_SPOT, TopCardOnly(), help_lbl_reserve);
    AddPiles(Row{.count = 8, .x = x, .y = 228, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 6})),
             AddRules<WorkingRules>(BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY).SetClick(Click::SHOW)),
             help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 631}), 228}, Slot::OUTLINE, SQUARED, TopCardOnly());
    AddStack({BySide({.left = 6, .right = 631}), 117}, Slot::REDEAL, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL1, WASTE)));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // The reserve gets no cards and starts empty. The working piles take 24 of the 104 cards,
    // which leaves 80 for the stock.
    DealEach(deck, Stacks(WORKING), {.down = 2, .up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Octave)

}  // namespace baize::games
