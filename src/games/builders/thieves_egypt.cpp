#include "games/common/bases/building_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Thieves of Egypt: ten piles dealt as a pyramid and built as in Klondike, with one redeal.
class ThievesEgypt final : public BuildingGame {
  void AddGameItems() override {
    UpdateReqSize(857, ByShape({.portrait = 714, .landscape = 522}));
    gameHelpText = TWO_PACK_ONE_REDEAL_HELP;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 771}), 6}), {.redeals = 1});
    AddWorkingPiles(Row{.count = 10, .x = 6, .y = 126, .pitch = 86}, South(ByShape({.portrait = 15, .landscape = 9})),
                    BuildAltColorRuns(DropEmpty::KING));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealCounts(deck, Stacks(working), {1, 3, 5, 7, 9, 10, 8, 6, 4, 2});
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(ThievesEgypt)

}  // namespace baize::games
