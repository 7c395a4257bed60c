#include "games/common/bases/freecell_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Baker's Game: FreeCell built in suit.
class BakersGame final : public FreecellGame {
  void AddGameItems() override {
    gameHelpText = SUIT_FREECELL_HELP;
    AddFreecellBoard(BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY));
  }
};

}  // namespace

BAIZE_GAME(BakersGame)

}  // namespace baize::games
