#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// Usk: Somerset with runs that may move, spaces for Kings only, and one redeal.
class Usk final : public OpenLayoutGame {
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,   help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_king_only,    help_stk_usk, help_stk_heap};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFoundations(OverTenColumns());
    AddTenColumns({.portrait = 15, .landscape = 9}, BuildAltColorRuns(DropEmpty::KING));
    AddRedealButton({BySide({.left = 6, .right = 690}), 6}, Squared(0), help_lbl_shuffle, REDEALS,
                    [this] { Redeal(); });
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealStaircase(); }

  // The staircase again, unshuffled, but now row by row.
  void Redeal() {
    Pile& heap = Stack(stock);
    GatherWorkingPiles(heap, Face::DOWN);
    for (int row = 0; row < StairHeight(0); ++row) {
      for (int i = 0; i < working.Count() && row < StairHeight(i); ++i) heap.MoveTop(Stack(working[i]));
    }
  }
};

}  // namespace

BAIZE_GAME(Usk)

}  // namespace baize::games
