/*
 * Sets up a two-pack solitaire with two rows of foundations that build by twos, a waste and stock,
 * and nine single-card spaces. AddGameItems stores the spaces in working and switches on their
 * refilling, and the base class acts on both. AddItemContents relies on that, since DealOut is
 * told only how many cards a working pile gets.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Odd and Even: build by twos from Aces and from Twos, out of nine spaces.
class OddAndEven final : public BuildingGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_royal_cotill,
                                       help_fnd_ace_by_two,
                                       help_fnd_royal_cotill_2,
                                       help_fnd_two_by_two,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(676, 432);
    gameHelpText = helpText;
    AddOddAndEvenFoundations(*this, Row{.count = 4, .x = 12, .y = 6, .pitch = 83},
                             Row{.count = 4, .x = 344, .y = 6, .pitch = 83}, Take::SINGLE);
    AddWasteAndStock(
        {.stock = {BySide({.left = 83, .right = 513}), 198}, .waste = {BySide({.left = 169, .right = 427}), 198}},
        {.redeals = 1});
    // The spaces come after eight foundations, the waste and the stock, so they start at index 10.
    // Keeping the group that AddPiles returns avoids a constant that would have to follow this
    // order.
    working = AddPiles(
        Grid{.count = 9, .columns = 3, .x = BySide({.left = 314, .right = 148}), .y = 126, .pitchX = 77, .pitchY = 102},
        Slot::OUTLINE, ONE_SPOT, TopCardOnly(), help_lbl_working_spaces_v);
    refillsSpaces = true;
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(OddAndEven)

}  // namespace baize::games
