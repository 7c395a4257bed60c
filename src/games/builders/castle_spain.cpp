#include "games/common/bases/open_layout_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Castles in Spain: Spanish Patience built in alternating colours.
class CastleSpain final : public OpenLayoutGame {
  void AddGameItems() override {
    gameHelpText = SOMERSET_HELP;
    AddBakersBoard(BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(CastleSpain)

}  // namespace baize::games
