#include "games/common/bases/milligan_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Giant: the piles start with one card each, and a space takes any card.
class Giant final : public MilliganGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_DEALING_HELP;
    AddMilliganBoard({.uprightSpread = 12}, BuildAltColorRuns(DropEmpty::ANY));
  }

  void AddItemContents() override { DealMilligan(MakeMergedPacks(), {.up = 1}); }
};

}  // namespace

BAIZE_GAME(Giant)

}  // namespace baize::games
