/*
 * Replaces the usual stock click with one that deals the whole stock, trying the foundations
 * before the working piles for each card. A click on the empty stock gathers the working piles
 * again without dealing, so a new round takes two clicks. PostAction limits how often this can
 * happen, and between deals the player moves single cards by the ordinary drop rules.
 */
#include "games/common/fours.h"
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Capricious: one touch deals the whole stock onto twelve piles, and what fits a foundation goes there on the way.
class Capricious final : public CardGame {
  static constexpr PileGroup FROM_ACES{0, 3};
  static constexpr PileGroup WORKING{8, 19};
  static constexpr int STOCK = 20;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_suit_adj,
                                       help_ws_single_move,
                                       help_gen_empty_any_card,
                                       help_stk_deal_ws_all,
                                       help_stk_immediate_fnd,
                                       help_stk_empty_collect,
                                       help_stk_redeal_twice};

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      if (stack.IsEmpty()) return Gather(game, stack);
      // The counter grows only when a card goes to a working pile, so one played to a foundation
      // doesn't use up a place. After pile 11 the count of 12 wraps to pile 0. The loop ends
      // because each pass takes one card off the stock.
      for (int laid = 0; !stack.IsEmpty();) {
        if (!PlayToFoundation(game, stack)) stack.MoveTop(game.Stack(WORKING[laid++ % WORKING.Count()]));
      }
      return ClickResult::CHANGED;
    }

    static bool PlayToFoundation(CardGame& game, Pile& stock) {
      for (Pile& foundation : game.Stacks(EIGHT_FOUNDATIONS)) {
        if (!ValidFoundation(game, foundation, stock.TopCard())) continue;
        stock.MoveTop(foundation);
        // Returning at the first fit keeps one call to one card; going on would test the next card
        // against the remaining foundations only.
        return true;
      }
      return false;
    }

    // Unlike a drop, the deal goes by suit and rank alone, whichever way up the cards lie.
    static bool ValidFoundation(const CardGame& game, const Pile& foundation, Card card) {
      // Piles 0 to 3 go up from the Ace, and the other four go down from the King.
      const bool upward = FROM_ACES.Contains(foundation);
      if (foundation.IsEmpty()) {
        // Two packs hold two of each Ace and King, so the second copy is kept from starting
        // another pile in the same suit.
        return card.value == (upward ? ACE : KING) && !StartsAnyOf(game.Stacks(EIGHT_FOUNDATIONS), card);
      }
      return Sequence{upward ? Direction::UP : Direction::DOWN, Suits::SAME}.Follows(card, foundation.TopCard());
    }

    static ClickResult Gather(CardGame& game, Pile& stock) {
      // Without the redeal slot, or with nothing laid out, the click changes nothing and no redeal
      // is counted.
      if (stock.baseNum != Slot::REDEAL || game.Stacks(WORKING).AllEmpty()) return ClickResult::NONE;
      GatherInOrder(game.Stacks(WORKING), stock);
      ++stock.dealCount;
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(700, 354);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 12, 86, OpenWithoutTwins());
    AddPiles(
        Grid{.count = 12, .columns = 6, .x = BySide({.left = 184, .right = 12}), .y = 132, .pitchX = 86, .pitchY = 111},
        Slot::OUTLINE, SQUARED, BuildSingly(Drop::ADJ_SUIT, DropEmpty::ANY), help_lbl_working_stacks_v);
    AddStack({BySide({.left = 39, .right = 578}), 184}, Slot::REDEAL, SQUARED, AddRules<StockRules>(), help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  // All 104 cards start in the stock, so the working piles stay empty until the first click.
  void AddItemContents() override { DealRest(MakeDeck(2), Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Capricious)

}  // namespace baize::games
