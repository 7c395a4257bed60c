#include "games/common/bases/thieves_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Napoleon Square: Forty Thieves on twelve squared piles of four round the foundations.
class NapoleonSqu final : public ThievesGame {
  void AddGameItems() override {
    gameHelpText = FORTY_THIEVES_HELP;
    AddNapoleonBoard({.working = BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(NapoleonSqu)

}  // namespace baize::games
