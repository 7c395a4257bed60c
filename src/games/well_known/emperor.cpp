#include "games/common/bases/ten_pile_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Emperor: ten piles of four cards, only the top one face up.
class Emperor final : public TenPileGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_ONE_PASS_HELP;
    AddTenPileBoard({.width = 854, .foundationsX = {.left = 190, .right = 6}, .pilesX = 18, .pitch = 83},
                    KlondikePiles(DropEmpty::ANY));
  }

  void AddItemContents() override { DealTenPiles({.down = 3, .up = 1}); }
};

}  // namespace

BAIZE_GAME(Emperor)

}  // namespace baize::games
