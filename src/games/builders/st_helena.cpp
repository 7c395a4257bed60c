#include "games/common/bases/ace_and_king_game.h"

namespace baize::games {
namespace {

// St. Helena: Box Kite with two redeals. Until the first, the top and bottom rows feed only the foundations near them.
class StHelena final : public AceAndKingGame {
  static constexpr PileGroup TOP_ROW{8, 11};
  static constexpr PileGroup BOTTOM_ROW{12, 15};
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,           help_fnd_bt_half_ace_to_king, help_ws_any_adj,
                                       help_gen_wrap_value,  help_ws_single_move,          help_gen_empty_any_card,
                                       help_ws_st_helena,    help_ws_st_helena_2,          help_stk_st_helena,
                                       help_stk_st_helena_2, help_stk_st_helena_3};

  void AddGameItems() override {
    UpdateReqSize(546, 489);
    gameHelpText = helpText;
    AddKiteBoard();
    Stack(ACES.first).rules->DropIf(NotYetFrom(TOP_ROW));
    Stack(KINGS.first).rules->DropIf(NotYetFrom(BOTTOM_ROW));
    AddRedealButton({BySide({.left = 6, .right = 469}), 387}, ONE_SPOT, help_lbl_redeal, REDEALS, [this] { Redeal(); });
  }

  DropTest NotYetFrom(PileGroup row) const {
    return [this, row](const DropAttempt& drop) { return Stack(stock).dealCount != 0 || !row.Contains(drop.source); };
  }

  // Round and round, beginning with the second pile.
  void Redeal() {
    Pile heap;
    GatherWorkingPiles(heap);
    for (int turn = 1; !heap.IsEmpty(); ++turn) heap.MoveTop(Stack(working[turn % working.Count()]));
  }
};

}  // namespace

BAIZE_GAME(StHelena)

}  // namespace baize::games
