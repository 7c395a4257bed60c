/*
 * Collects sets of equal rank on eight piles and clears them without a click. Every action ends in
 * the same clean-up, which removes finished sets and then fills the spaces from the waste and the
 * stock.
 */
#include "games/common/game.h"
#include "games/common/open_deals.h"
#include "games/common/rank_sets.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Granada: gather the four cards of each rank in alternating colours, on eight piles that refill by themselves.
class Granada final : public CardGame {
  static constexpr PileGroup WORKING{0, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr std::array helpText{help_objective,      help_obj_remove_all,          help_rules,
                                       help_ws_granada,     help_gen_empty_from_stk_auto, help_stk_turn_2,
                                       help_stk_redeal_none};

  // Added to the rules of the rank set pile: a red Five may go on a black Five, but not on the
  // other red one.
  static bool ChangesColor(const DropAttempt& drop) { return drop.card.Color() != drop.top.Color(); }

  void AddGameItems() override {
    UpdateReqSize(685, 238);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 6, .y = 127, .pitch = 86}, Slot::OUTLINE, SQUARED, RankSetPile().DropIf(ChangesColor),
             help_lbl_working_stacks_v);
    AddWasteAndStock(*this, {BySide({.left = 6, .right = 599}), 6}, {.turn = Click::DEAL2, .fanned = true});
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(WORKING), 1, Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Sets go first, so that the spaces they leave are filled in the same action.
    RemoveRankSets(Stacks(WORKING));
    RefillSpaces(*this, WORKING, {WASTE, STOCK});
  }
};

}  // namespace

BAIZE_GAME(Granada)

}  // namespace baize::games
