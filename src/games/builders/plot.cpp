/*
 * Sets up a two-pack game with a reserve, stock and waste, where most of the play is governed by
 * extra conditions on drops: one on starting a foundation, two on the working piles.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Plot: suits do not matter, but the first foundation must be finished before any other is begun.
class Plot final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_obj_2pack,      help_rules,
      help_fnd_same_start, help_fnd_then_any_asc,       help_gen_wrap_king,  help_fnd_the_plot,
      help_ws_any_desc,    help_gen_wrap_ace,           help_ws_single_move, help_gen_empty_from_stk_only,
      help_res_begin_13,   help_res_move_fnd_not_ws,    help_stk_turn_1,     help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(670, 456);
    gameHelpText = helpText;
    // The size is looked up at every attempt, so the other foundations open as soon as the first
    // holds SUIT_SIZE cards. Being wrapped in WhenEmpty, the test blocks only the start of a
    // foundation, not later cards on it.
    const auto firstIsFull = [this](const DropAttempt&) { return Stack(foundations.first).GetSize() >= SUIT_SIZE; };
    AddStartRankFoundations(Row{.count = 8, .x = 6, .y = 6, .pitch = 83},
                            SameStartFoundation(UP_ANY_SUIT_WRAPPED).DropIf(WhenEmpty(firstIsFull)));
    AddReserve({{BySide({.left = 77, .right = 513}), 156}}, Slot::ABSENT, SQUARED);
    AddWasteAndStock(WasteBeside({BySide({.left = 41, .right = 558}), 300}));
    AddWorkingPiles(
        Grid{.count = 12, .columns = 4, .x = BySide({.left = 297, .right = 53}), .y = 126, .pitchX = 83, .pitchY = 108},
        SQUARED,
        SinglesInOrder(DOWN_ANY_SUIT_WRAPPED, DropEmpty::ANY)
            .SetDropMulti()
            .DropIf(std::not_fn(ComesFrom(reserve)))
            .DropIf(WhenEmpty(ComesFrom(waste))));
    SetCompleter<KlondikeCompleter>();
  }

  // One card for the first foundation, 13 for the reserve and 12 for the piles make 26, leaving 78
  // of the 104.
  void AddItemContents() override { DealOut(MakeDeck(2), {.firstFoundation = 1, .eachReserve = 13, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Plot)

}  // namespace baize::games
