#include "games/common/bases/harp_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Big Harp: two-pack Klondike with its longest pile on the left.
class BigHarp final : public HarpGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_ONE_REDEAL_HELP;
    AddHarpBoard(Click::DEAL1, KlondikePiles(DropEmpty::KING));
  }

  void AddItemContents() override { DealHarp({.down = 9, .up = 1}, {.down = -1}); }
};

}  // namespace

BAIZE_GAME(BigHarp)

}  // namespace baize::games
