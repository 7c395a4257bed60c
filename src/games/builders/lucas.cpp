/*
 * Sets up a wide two-pack game with a stock and waste, in which single cards build down in suit
 * and any card may fill a space.
 */
#include "games/common/bases/building_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Lucas: Forty Thieves on thirteen piles of three, with the Aces already on the foundations.
class Lucas final : public BuildingGame {
  void AddGameItems() override {
    UpdateReqSize(1007, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = FORTY_THIEVES_HELP;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 332, .right = 15}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 15, .right = 912}), 6}));
    // Thirteen piles fit only because of the narrow pitch: the last stands at 6 + 12 x 77 = 930,
    // one pitch short of the 1007 width.
    AddWorkingPiles(Row{.count = 13, .x = 6, .y = 126, .pitch = 77}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), ACE, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    // The piles take 13 x 3 = 39 of the 96 cards that remain without the Aces.
    DealOut(MakePacksWithoutAces(), {.eachWorking = 3});
  }
};

}  // namespace

BAIZE_GAME(Lucas)

}  // namespace baize::games
