#include "games/common/bases/open_layout_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Castle: eight open columns under the four Aces are built in any suit, one card at a time.
class Castle final : public OpenLayoutGame {
  void AddGameItems() override {
    gameHelpText = CASTLE_HELP;
    AddCastleBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    DealOut(MakeDeck(TWO, KING), {.eachWorking = 6});
  }
};

}  // namespace

BAIZE_GAME(Castle)

}  // namespace baize::games
