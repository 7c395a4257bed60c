#include "games/common/bases/open_layout_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Somerset: the whole pack lies in a staircase of ten columns, built in alternating colours one card at a time.
class Somerset final : public OpenLayoutGame {
  void AddGameItems() override {
    gameHelpText = SOMERSET_HELP;
    AddFoundations(OverTenColumns());
    AddTenColumns({.portrait = 15, .landscape = 9}, BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealStaircase(); }
};

}  // namespace

BAIZE_GAME(Somerset)

}  // namespace baize::games
