#include "games/common/bases/building_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Good Measure: Baker's Dozen on ten piles of five, with two Aces already on the foundations.
class GoodMeasure final : public BuildingGame {
  void AddGameItems() override {
    UpdateReqSize(776, ByShape({.portrait = 613, .landscape = 421}));
    gameHelpText = BAKERS_DOZEN_HELP;
    AddFoundations(Row{.count = 4, .x = 225, .y = 6, .pitch = 83});
    AddWorkingPiles(Row{.count = 10, .x = 6, .y = 127, .pitch = 77}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildSingly(Drop::DESC_ANY, DropEmpty::NONE).SetDropMulti());
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    ScatterKings(Stacks(working));
    const Pile otherAces = StartWithShuffledAces(Stacks({foundations.first, foundations[1]}));
    FillUpTo(ShuffleTogether({otherAces, MakeDeck(TWO, QUEEN)}), Stacks(working), 5);
  }
};

}  // namespace

BAIZE_GAME(GoodMeasure)

}  // namespace baize::games
