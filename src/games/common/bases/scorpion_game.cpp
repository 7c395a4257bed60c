#include "games/common/bases/scorpion_game.h"

#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

constexpr PileGroup WORKING{0, 6};
constexpr int STOCK = 7;

struct WorkingRules final : CardRules {
  bool IsFinished(CardGame& /*game*/, Pile& stack) override {
    return stack.IsEmpty() || (stack.GetSize() == SUIT_SIZE && HasFullRun(stack));
  }
};

}  // namespace

void ScorpionGame::AddScorpionPiles(int count, int widePitch, DropEmpty onEmpty) {
  const PileGroup piles = AddPiles(
      ByShape<Row>({.portrait = {.count = count, .x = 6, .y = 127, .pitch = 77},
                    .landscape = {.count = count, .x = BySide({.left = 104, .right = 6}), .y = 6, .pitch = widePitch}}),
      Slot::OUTLINE, SouthEqual(15), AddRules<WorkingRules>(YukonPiles(Drop::DESC_SUIT, onEmpty)),
      help_lbl_working_stacks);
  SetCompleter<SpiderCompleter>(SpiderCompleter::Settings{.piles = piles, .useEmpty = onEmpty == DropEmpty::ANY});
}

void ScorpionGame::AddScorpionBoard(DropEmpty onEmpty) {
  UpdateReqSize(ByShape({.portrait = 545, .landscape = 703}), ByShape({.portrait = 709, .landscape = 588}));
  AddScorpionPiles(WORKING.Count(), 86, onEmpty);
  AddStack(ByShape<Place>({.portrait = {237, 6}, .landscape = {BySide({.left = 12, .right = 623}), 102}}), Slot::STOCK,
           SQUARED, Stock(Click::DEAL1, WORKING), help_lbl_stock);
}

void ScorpionGame::AddItemContents() {
  Pile deck = MakeDeck();
  DealEach(deck, Stacks({WORKING.first, WORKING[3]}), {.down = 3, .up = 4});
  DealEach(deck, Stacks({WORKING[4], WORKING.last}), {.up = 7});
  DealRest(deck, Stack(STOCK));
}

}  // namespace baize::games
