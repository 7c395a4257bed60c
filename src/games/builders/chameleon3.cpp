#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// Chameleon: Canfield on three piles that are built in any suit, with one pass through the stock.
class Chameleon3 final : public CanfieldGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules,        help_fnd_same_start,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_ws_any_desc,  help_gen_wrap_ace,
      help_ws_multi_move,     help_gen_empty_from_stk_res, help_res_begin_12, help_res_move_fnd_ws,
      help_stk_turn_1,        help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddStartRankFoundations(FoundationPlaces());
    AddStockAndReserve({.redeals = 0});
    AddCanfieldPiles(AddCanfieldRules(DOWN_ANY_SUIT_WRAPPED),
                     Row{.count = 3, .x = BySide({.left = 252, .right = 53}), .y = 127, .pitch = 83});
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachReserve = 12, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Chameleon3)

}  // namespace baize::games
