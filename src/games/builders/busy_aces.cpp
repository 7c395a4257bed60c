/*
 * Sets twelve piles in two rows of six under the foundations and deals one card to each, which
 * leaves 92 of the 104 cards for the stock.
 */
#include "games/common/bases/building_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Busy Aces: Forty Thieves on twelve piles that start with one card each.
class BusyAces final : public BuildingGame {
  void AddGameItems() override {
    UpdateReqSize(700, 674);
    gameHelpText = FORTY_THIEVES_HELP;
    AddFoundations(Row{.count = 8, .x = 24, .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 614}), 192}));
    const int x = BySide({.left = 208, .right = 6});
    // A long fan is squeezed into the room of five full steps, which keeps the upper row from
    // growing on towards the lower one at 406.
    AddWorkingRows(Row{.count = 6, .x = x, .y = 126, .pitch = 83}, Row{.count = 6, .x = x, .y = 406, .pitch = 83},
                   South(5), BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY).SetClick(Click::SHOW));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(BusyAces)

}  // namespace baize::games
