#include "games/common/bases/milligan_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Carlton: open piles of one to eight cards.
class Carlton final : public MilliganGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_DEALING_HELP;
    AddMilliganBoard({.uprightSpread = 15}, BuildAltColorRuns(DropEmpty::ANY));
  }

  void AddItemContents() override { DealMilligan(MakeDeck(2), {.up = 1}, {.up = 1}); }
};

}  // namespace

BAIZE_GAME(Carlton)

}  // namespace baize::games
