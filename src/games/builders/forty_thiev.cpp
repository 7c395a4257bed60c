#include "games/common/bases/thieves_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Forty Thieves: ten open piles of four are built down in suit, one card at a time, in one pass through the stock.
class FortyThiev final : public ThievesGame {
  void AddGameItems() override {
    gameHelpText = FORTY_THIEVES_HELP;
    AddFortyThievesBoard(BySide({.left = 190, .right = 6}), Row{.count = 10, .x = 6, .y = 126, .pitch = 86},
                         BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(FortyThiev)

}  // namespace baize::games
