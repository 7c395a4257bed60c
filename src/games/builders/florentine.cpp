/*
 * Sets up a one-pack game on five squared piles, with a card on the first foundation to fix the
 * start rank. The centre follows the rules of a cell, while single cards build down on the arms in
 * any suit and wrap from Ace to King. All five count as working piles for the deal, which leaves
 * 46 cards for the stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Florentine: build on the four arms of a cross, whose centre holds a single card.
class Florentine final : public BuildingGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_rules,
                                       help_fnd_same_start, help_fnd_then_suit_asc,      help_gen_wrap_king,
                                       help_ws_any_desc,    help_ws_florenine,           help_ws_single_move,
                                       help_gen_wrap_ace,   help_gen_empty_any_card,     help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(418, 480);
    gameHelpText = helpText;
    AddStartRankFoundations(Row{.count = 4, .x = 43, .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 332}), 363}), {.redeals = 1});
    const int x = BySide({.left = 242, .right = 100});
    const int centre = AddStack({x, 237}, Slot::OUTLINE, SQUARED, Cell(), help_lbl_working_stacks);
    const PileGroup arms = AddPiles({{x, 129}, {x - 83, 237}, {x + 83, 237}, {x, 345}}, Slot::OUTLINE, SQUARED,
                                    SinglesInOrder(DOWN_ANY_SUIT_WRAPPED, DropEmpty::ANY));
    // The range covers the centre and the arms only because they are added one right after the
    // other.
    working = {centre, arms.last};
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Florentine)

}  // namespace baize::games
