#include "games/common/bases/open_layout_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Spanish Patience: Baker's Dozen with the Kings left where they fall and spaces that take any card.
class Spanish final : public OpenLayoutGame {
  void AddGameItems() override {
    gameHelpText = CASTLE_HELP;
    AddBakersBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Spanish)

}  // namespace baize::games
