#include "games/common/bases/thieves_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Limited: Forty Thieves on twelve piles of three.
class Limited final : public ThievesGame {
  void AddGameItems() override {
    gameHelpText = FORTY_THIEVES_HELP;
    AddLimitedBoard({.working = BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 3}); }
};

}  // namespace

BAIZE_GAME(Limited)

}  // namespace baize::games
