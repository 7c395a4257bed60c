/*
 * Sets up a one-pack solitaire with four foundations, twenty single-card spaces, a waste and a
 * stock. AddGameItems creates the piles and hands the spaces to the base class through working and
 * refillsSpaces, while the deal itself is left to DealAroundAces.
 */
#include "games/common/bases/building_game.h"
#include "games/common/laid_out_deals.h"

namespace baize::games {
namespace {

// Noumea: build on four Aces out of twenty spaces, with a stock that is turned in threes.
class Noumea final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup SPACES{4, 23};
  // The waste and stock are added last, behind the spaces that end at 23. The waste takes index 24
  // and the stock 25.
  static constexpr int STOCK = 25;
  static constexpr std::array helpText{
      help_objective,        help_obj_all_to_foundations,       help_rules,      help_fnd_ace_to_king,
      help_ws_one_card_only, help_gen_empty_auto_from_stk_only, help_stk_turn_3, help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(531, 540);
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = BySide({.left = 196, .right = 6}), .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             Foundation(Drop::ASC_SUIT, DropEmpty::ANY), help_lbl_foundations);
    working = AddPiles(Grid{.count = 20, .columns = 5, .x = 77, .y = 129, .pitchX = 77, .pitchY = 102}, Slot::OUTLINE,
                       Squared(0), TopCardOnly(), help_lbl_working_spaces_v);
    // Applies to the piles held in working, so the two members belong together.
    refillsSpaces = true;
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 445}), 6}, .waste = {BySide({.left = 92, .right = 359}), 6}},
        {.turn = Click::DEAL3, .redeals = 2});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealAroundAces(*this, FOUNDATIONS, SPACES, STOCK); }
};

}  // namespace

BAIZE_GAME(Noumea)

}  // namespace baize::games
