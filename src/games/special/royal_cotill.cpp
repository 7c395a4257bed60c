/*
 * Sets up a two-pack solitaire with two columns of foundations that build by twos, four reserve
 * piles, sixteen single-card spaces, a waste and a stock. AddGameItems registers the reserve and
 * the spaces with the base class, and DealOut then needs only the number of cards for each kind of
 * pile. Gaps in the spaces are refilled, while the reserve just runs down.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Royal Cotillion: build by twos from Aces and from Twos, out of sixteen spaces and four reserve piles.
class RoyalCotill final : public BuildingGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_royal_cotill,
                                       help_fnd_ace_by_two,
                                       help_fnd_royal_cotill_2,
                                       help_fnd_two_by_two,
                                       help_gen_empty_auto_from_stk,
                                       help_res_begin_3s,
                                       help_res_move_fnd,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(800, 450);
    gameHelpText = helpText;
    AddOddAndEvenFoundations(*this, Column{.count = 4, .x = 323, .y = 6, .pitch = 108},
                             Column{.count = 4, .x = 406, .y = 6, .pitch = 108}, Take::NONE);
    AddReserve(Row{.count = 4, .x = BySide({.left = 6, .right = 492}), .y = 24, .pitch = 77}, Slot::OUTLINE, South(2));
    // The group that AddPiles returns goes into working, which both the refilling and the deal
    // use.
    working = AddPiles(
        Grid{.count = 16, .columns = 4, .x = BySide({.left = 492, .right = 6}), .y = 24, .pitchX = 77, .pitchY = 102},
        Slot::OUTLINE, ONE_SPOT, Cell(), help_lbl_working_spaces_v);
    refillsSpaces = true;
    // No redeals are asked for, in line with the help text.
    AddWasteAndStock(
        {.stock = {BySide({.left = 77, .right = 643}), 270}, .waste = {BySide({.left = 163, .right = 557}), 270}});
  }

  // The reserve takes 12 cards and the spaces 16, which leaves 76 of the 104 for the stock.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachReserve = 3, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(RoyalCotill)

}  // namespace baize::games
