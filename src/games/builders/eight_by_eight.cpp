/*
 * Sets up a two-pack game on a ready-made board and then replaces the rules of its stock. A click
 * on the stock turns a group of cards to the waste, or brings the waste back when the stock is
 * empty. The stock's dealCount links the two steps: each redeal raises it, and the next pass turns
 * one card fewer at a time.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Eight by Eight: eight piles of eight, and a stock that is turned in threes, then in twos, then singly.
class EightByEight final : public ThievesGame {
  // The stock rules get only a CardGame, so they find the waste by number, after foundations 0 to
  // 7.
  static constexpr int WASTE = 8;
  static constexpr int PASSES = 3;
  static constexpr int UPRIGHT_DEPTH = 15;
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations,
                                       help_obj_2pack,         help_rules,
                                       help_fnd_ace_to_king,   help_ws_any_desc,
                                       help_ws_multi_move,     help_gen_empty_any_seq,
                                       help_stk_turn_3,        help_stk_redeal_twice,
                                       help_stk_eight_by_eight};

  // Cards that make no full group are turned one at a time.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stock, int /*pos*/, int num) override {
      Pile& waste = game.Stack(WASTE);
      if (stock.IsEmpty()) return Redeal(stock, waste);
      if (num == 0) return ClickResult::NONE;
      // The deal leaves 40 cards, so the first pass turns 13 groups of three and then one single
      // card.
      const int group = PASSES - stock.dealCount;
      stock.Move(waste, stock.GetSize() >= group ? group : 1, MoveOrder::REVERSE, Face::UP);
      return ClickResult::CHANGED;
    }

    static ClickResult Redeal(Pile& stock, Pile& waste) {
      if (stock.baseNum != Slot::REDEAL || waste.IsEmpty()) return ClickResult::NONE;
      // Turning and redealing both reverse the cards, so each pass meets them in the same order as
      // the one before, apart from those played.
      waste.MoveAll(stock, MoveOrder::REVERSE, Face::DOWN);
      ++stock.dealCount;
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    gameHelpText = helpText;
    AddDieppeBoard({.working = BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY), .redeals = PASSES - 1},
                   UPRIGHT_DEPTH);
    // This must follow AddDieppeBoard, which creates the stock.
    Stack(stock).rules = &AddRules<StockRules>();
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 8}); }
};

}  // namespace

BAIZE_GAME(EightByEight)

}  // namespace baize::games
