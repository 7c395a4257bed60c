/*
 * Sets up a two-pack game around a central stock, with the foundations placed as four separate
 * pairs and the fans at the corners of a two-by-two grid.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Octagon: eight Aces ring the stock, with only four fans in the corners to build on.
class Octagon final : public BuildingGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,           help_fnd_ace_to_king,         help_ws_suit_desc,
                                       help_ws_single_move,  help_gen_empty_auto_from_stk, help_stk_turn_1,
                                       help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(552, 384);
    gameHelpText = helpText;
    // The order of the joined pairs fixes the pile numbers: top, left, right, then bottom. The
    // list of suits in the deal follows that order, so moving a pair here also moves its suits on
    // the board.
    foundations = AddPiles(
        Join({Row{.count = 2, .x = 196, .y = 6, .pitch = 83}, Row{.count = 2, .x = 6, .y = 138, .pitch = 83},
              Row{.count = 2, .x = 386, .y = 138, .pitch = 83}, Row{.count = 2, .x = 196, .y = 270, .pitch = 83}}),
        RankSlot(ACE), SQUARED, Foundation());
    AddHelpLabel(help_lbl_foundations, foundations.first, foundations[1]);
    // The 83 equals the distance between 202 and 285, so changing sides keeps stock and waste in
    // the same two spots within the ring.
    AddWasteAndStock(WasteBeside({BySide({.left = 202, .right = 285}), 138}, 83), {.redeals = 2});
    working = AddPiles(Grid{.count = 4, .columns = 2, .x = 6, .y = 15, .pitchX = 380, .pitchY = 264}, Slot::OUTLINE,
                       East(5), BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    AddHelpLabel(help_lbl_working_stacks_v, working.first, working.first);
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    using enum Suit;
    // Each suit appears twice, once for each pack: Spade and Heart at top and bottom, Club and
    // Diamond at left and right.
    StartWithSuits(Stacks(foundations), ACE, {SPADE, HEART, CLUB, DIAMOND, CLUB, DIAMOND, SPADE, HEART});
    // Four fans of five take 20 of the 96 cards left without the Aces.
    DealOut(MakePacksWithoutAces(), {.eachWorking = 5});
  }
};

}  // namespace

BAIZE_GAME(Octagon)

}  // namespace baize::games
