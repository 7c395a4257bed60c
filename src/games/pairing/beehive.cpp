/*
 * Collects cards of equal rank on six piles and takes full sets off the table. Cards come from the
 * reserve and from a waste that the stock feeds three at a time. After each action PostAction
 * looks for complete sets, which empties their piles for other ranks.
 */
#include "games/common/game.h"
#include "games/common/rank_sets.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Beehive: gather the four cards of each rank on one of six piles, from a reserve and a stock.
class Beehive final : public CardGame {
  static constexpr PileGroup WORKING{0, 5};
  static constexpr int RESERVE = 6;
  // Index 7 is the waste, which AddWasteAndStock adds just before the stock. Another pile added in
  // between would shift both.
  static constexpr int STOCK = 8;
  static constexpr std::array helpText{help_objective,   help_obj_remove_all,     help_rules,
                                       help_ws_beehive,  help_gen_empty_any_card, help_res_begin_10,
                                       help_res_move_ws, help_stk_turn_3,         help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(468, 237);
    gameHelpText = helpText;
    AddPiles(
        Grid{.count = 6, .columns = 3, .x = BySide({.left = 213, .right = 6}), .y = 6, .pitchX = 83, .pitchY = 108},
        Slot::OUTLINE, SQUARED, RankSetPile(), help_lbl_working_stacks_v);
    AddStack({BySide({.left = 77, .right = 335}), 6}, Slot::OUTLINE, SQUARED, TopCardOnly(), help_lbl_reserve);
    AddWasteAndStock(*this, {BySide({.left = 6, .right = 382}), 126},
                     {.turn = Click::DEAL3, .slot = Slot::REDEAL, .fanned = true});
  }

  // Six cards go to the piles and ten to the reserve, so 36 are left for the stock, or twelve
  // turns of three.
  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 1});
    Deal(deck, Stack(RESERVE), {.up = 10});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    RemoveRankSets(Stacks(WORKING));
  }
};

}  // namespace

BAIZE_GAME(Beehive)

}  // namespace baize::games
