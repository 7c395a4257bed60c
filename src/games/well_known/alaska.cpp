/*
 * Lays out a Yukon variant whose board is its own but whose deal comes from the Yukon base. It
 * swaps the building rule for one that goes either way in suit.
 */
#include "games/common/bases/klondike_game.h"
#include "games/common/bases/yukon_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Alaska: Yukon built up or down in suit.
class Alaska final : public YukonGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_suit_adj,
      help_ws_multi_move_any, help_gen_empty_king_seq,     help_hint,  help_hint_long_stacks};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 545, .landscape = 599}), ByShape({.portrait = 709, .landscape = 507}));
    gameHelpText = helpText;
    // The foundations go first and so take piles 0 to 3, with the columns numbered after them.
    AddFoundationRow(*this, 4, ByShape({.portrait = 100, .landscape = 127}));
    AddPiles(KlondikeColumns(), Slot::OUTLINE, South(ByShape({.portrait = 15, .landscape = 9})),
             YukonPiles(Drop::ADJ_SUIT), help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }
};

}  // namespace

BAIZE_GAME(Alaska)

}  // namespace baize::games
