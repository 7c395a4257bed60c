#include "games/common/open_layout_game.h"

namespace baize::games {
namespace {

// Somerset: the whole pack lies in a staircase of ten columns, built in alternating colours one card at a time.
class Somerset final : public OpenLayoutGame {
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king,   help_ws_alt_color_desc,      help_ws_single_move,
                                       help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFoundations(OverTenColumns());
    AddTenColumns({.portrait = 15, .landscape = 9}, BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealStaircase(); }
};

}  // namespace

BAIZE_GAME(Somerset)

}  // namespace baize::games
