#include "games/common/bases/open_layout_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Baker's Dozen: thirteen piles of four with the Kings at the bottom, built in any suit; a space stays empty.
class Bakers final : public OpenLayoutGame {
  void AddGameItems() override {
    gameHelpText = BAKERS_DOZEN_HELP;
    AddBakersBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    ScatterKings(Stacks(working));
    FillUpTo(MakeDeck(ACE, QUEEN), Stacks(working), 4);
  }
};

}  // namespace

BAIZE_GAME(Bakers)

}  // namespace baize::games
