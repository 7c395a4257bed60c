/*
 * Plays two packs from a waste onto eight foundations, with twenty small piles as parking places.
 * Cards enter those piles from the waste, or from the base class when it refills a space, and
 * cannot pass from one pile to another. The waste is known by its number, so the eight foundations
 * and twenty piles must be added before it.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Grandfather: park a second card from the waste on each of twenty piles, and build from Aces and Kings.
class Grandfather final : public BuildingGame {
  static constexpr int WASTE = 28;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_from_stock,
                                       help_ws_grandfather,
                                       help_ws_no_move,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(667, 560);
    gameHelpText = helpText;
    AddUpAndDownFoundations(*this, Column{.count = 4, .x = BySide({.left = 495, .right = 6}), .y = 36, .pitch = 111},
                            Column{.count = 4, .x = BySide({.left = 581, .right = 92}), .y = 36, .pitch = 111},
                            OpenWithoutTwins());
    AddHelpLabel(help_lbl_foundations, EIGHT_FOUNDATIONS[0], EIGHT_FOUNDATIONS[5]);
    // Any card may cover any other here, as the limits are the source and the size: it must come
    // from pile 28 and the pile may not grow beyond two. The returned group also tells the base
    // class which piles to refill.
    working = AddPiles(
        Grid{.count = 20, .columns = 5, .x = BySide({.left = 101, .right = 187}), .y = 6, .pitchX = 77, .pitchY = 140},
        Slot::OUTLINE, South(1), BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(ComesFrom(WASTE)).DropIf(HoldsAtMost(2)),
        help_lbl_working_stacks_v);
    refillsSpaces = true;
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 581}), 117}, .waste = {BySide({.left = 6, .right = 581}), 228}},
        {.redeals = 1});
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  // One card on each of the twenty piles leaves 84 of the 104 for the stock.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Grandfather)

}  // namespace baize::games
