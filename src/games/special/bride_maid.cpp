/*
 * Adds four foundations that each keep to one suit, with the first acting as a guide for the rest,
 * and a stock turned by threes with one redeal.
 */
#include "games/common/bases/building_game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Bridesmaids: the first foundation takes its suit in any order, and the others only ranks that it has.
class BrideMaid final : public BuildingGame {
  static constexpr int BRIDE = 0;
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations, help_rules, help_fnd_bridesmaids,
                                       help_stk_turn_3, help_stk_redeal_once};

  static bool FollowsTheBride(const DropAttempt& drop) {
    // The guide pile itself is free of this test. Elsewhere a Nine of Hearts has to wait until the
    // first foundation holds a Nine.
    return drop.target.index == BRIDE || HoldsRank(drop.game.Stack(BRIDE), drop.card.value);
  }

  void AddGameItems() override {
    UpdateReqSize(531, 490);
    gameHelpText = helpText;
    // The foundations are added first, which makes the leftmost one pile 0, as BRIDE expects.
    foundations =
        AddPiles(Row{.count = 4, .x = BySide({.left = 223, .right = 6}), .y = 6, .pitch = 77}, Slot::FOUNDATION,
                 South(12), Foundation(Drop::ANY, DropEmpty::ANY).DropIf(HasSuitOfBottomCard).DropIf(FollowsTheBride),
                 help_lbl_foundations);
    AddWasteAndStock({.stock = {BySide({.left = 6, .right = 445}), 6},
                      .waste = {BySide({.left = 92, .right = 332}), 15},
                      .wasteSpread = East(2)},
                     {.turn = Click::DEAL3, .redeals = 1});
  }

  // One card is dealt to the first foundation, which fixes its suit from the start.
  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1}); }
};

}  // namespace

BAIZE_GAME(BrideMaid)

}  // namespace baize::games
