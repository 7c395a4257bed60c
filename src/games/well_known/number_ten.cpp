#include "games/common/bases/ten_pile_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Number Ten: ten piles of four cards, the top two face up.
class NumberTen final : public TenPileGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_ONE_PASS_HELP;
    AddTenPileBoard({.width = 857, .foundationsX = {.left = 190, .right = 12}, .pilesX = 6, .pitch = 86},
                    KlondikePiles(DropEmpty::ANY));
  }

  void AddItemContents() override { DealTenPiles({.down = 2, .up = 2}); }
};

}  // namespace

BAIZE_GAME(NumberTen)

}  // namespace baize::games
