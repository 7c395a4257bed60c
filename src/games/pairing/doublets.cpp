/*
 * All twelve piles share one matcher that removes pairs of equal rank. The player does not deal
 * from the stock; PostAction moves its cards into emptied piles after each action, until it runs
 * out.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Doublets: remove pairs of one rank from twelve piles. The first four that empty get one more card.
class Doublets final : public CardGame {
  static constexpr PileGroup WORKING{0, 11};
  static constexpr int STOCK = 12;
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_pair_same,
                                       help_gen_empty_auto_from_stk_only};

  void AddGameItems() override {
    UpdateReqSize(424, 333);
    gameHelpText = helpText;
    AddPiles(
        Grid{.count = 12, .columns = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitchX = 83, .pitchY = 108},
        Slot::OUTLINE, SQUARED, Matching(AddMatcher<PairMatcher>(HaveSameRank)), help_lbl_working_stacks_v);
    AddStack({BySide({.left = 6, .right = 338}), 114}, Slot::STOCK, SQUARED, RuleSettings(), help_lbl_stock);
  }

  // Twelve piles of four take 48 cards, so the stock holds just four, and piles emptied after
  // those are used stay empty.
  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(WORKING), 4, Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    RefillSpaces(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Doublets)

}  // namespace baize::games
