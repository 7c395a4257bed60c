#include "games/common/bases/milligan_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Gypsy: the piles start with two hidden cards under an open one.
class Gypsy final : public MilliganGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_DEALING_HELP;
    AddMilliganBoard({.uprightSpread = 15, .foundationsLeftX = 53}, KlondikePiles(DropEmpty::ANY));
  }

  void AddItemContents() override { DealMilligan(MakeDeck(2), {.down = 2, .up = 1}); }
};

}  // namespace

BAIZE_GAME(Gypsy)

}  // namespace baize::games
