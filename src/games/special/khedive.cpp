/*
 * Lays 25 single-card spaces in a triangle below and between two halves of the foundations, and
 * plays two packs through a stock and waste. Piles are added as foundations, waste and stock, then
 * spaces, which is why SPACES starts at 10. The base class learns from working and refillsSpaces
 * which piles are in play and that their gaps are to be filled.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Khedive: build two packs up in suit out of a triangle of twenty-five spaces.
class Khedive final : public BuildingGame {
  static constexpr PileGroup LEFT_FOUNDATIONS{0, 3};
  static constexpr PileGroup RIGHT_FOUNDATIONS{4, 7};
  static constexpr PileGroup SPACES{10, 34};
  static constexpr int ROWS = 5;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_ace_to_king,
                                       help_ws_one_card_only,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(768, 570);
    gameHelpText = helpText;
    AddPiles(Join({Row{.count = 4, .x = 12, .y = 6, .pitch = 83}, Row{.count = 4, .x = 433, .y = 6, .pitch = 83}}),
             RankSlot(ACE), SQUARED, Foundation());
    for (const PileGroup half : {LEFT_FOUNDATIONS, RIGHT_FOUNDATIONS})
      AddHelpLabel(help_lbl_foundations, half.first, half.last);
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 682}), 126}, .waste = {BySide({.left = 92, .right = 596}), 126}});
    Places triangle;
    for (int row = 0; row < ROWS; ++row) {
      // The rows hold 1, 3, 5, 7 and 9 spaces. Each starts one pitch further left than the row
      // above, so the last begins at 347 - 332 = 15 and the middle column stays at 347.
      triangle = Join({triangle, Row{.count = 2 * row + 1, .x = 347 - 83 * row, .y = 30 + 108 * row, .pitch = 83}});
    }
    AddPiles(triangle, Slot::OUTLINE, ONE_SPOT, TopCardOnly());
    // The rows begin at offsets 0, 1, 4, 9 and 16, so 6 and 12 are the middle spaces of the third
    // and fourth rows.
    AddHelpLabel(help_lbl_working_spaces_v, SPACES[6], SPACES[12]);
    working = SPACES;
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Khedive)

}  // namespace baize::games
