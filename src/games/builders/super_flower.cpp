/*
 * Lays out eighteen fans and four foundations, with a button that reshuffles a limited number of
 * times.
 */
#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// Super Flower Bed: Fan built in any suit, with two shuffles.
class SuperFlower final : public FanGame {
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_rules,
                                       help_fnd_ace_to_king,
                                       help_ws_any_desc,
                                       help_ws_single_move,
                                       help_gen_empty_king_only,
                                       help_stk_st_helena,
                                       help_stk_collect_shuffle,
                                       help_stk_st_helena_3};

  void AddGameItems() override {
    UpdateReqSize(900, 450);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 290, .y = 6, .pitch = 83});
    AddShuffleButton(779, {Spray::NONE, 3}, help_lbl_redeal, REDEALS);
    // An empty fan can still receive a King, so it has an outline slot, while Shamrocks and
    // Trefoil, whose spaces take nothing, use Slot::ABSENT.
    AddFans(18, 6, Slot::OUTLINE, BuildSingly(Drop::DESC_ANY, DropEmpty::KING));
    SetCompleter<KlondikeCompleter>();
  }

  // Eighteen fans of three would need 54 cards, so the 52 in the pack cannot fill them all.
  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = FAN_SIZE}); }
};

}  // namespace

BAIZE_GAME(SuperFlower)

}  // namespace baize::games
