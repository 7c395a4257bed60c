/*
 * Deals a pack face up, one card to a space, and for the removal games turns two clicks into a run
 * of spaces whose cards leave. The first click marks a card, the second asks RunToRemove about the
 * two ends, and RemoveRun then closes the gap. The win test relies on that closing up, since it
 * looks at each space by itself.
 */
#include "games/common/bases/line_game.h"

#include "games/common/game.h"

namespace baize::games {
namespace {

class LineRules final : public CardRules {
 public:
  explicit LineRules(int cardsLeft) : cardsLeft(cardsLeft) {}

  // Without gaps, n cards fill spaces 0 to n - 1, so the spaces from `cardsLeft` on are empty just
  // when n is no more than `cardsLeft`.
  bool IsFinished(CardGame& /*game*/, Pile& stack) override { return stack.IsEmpty() || stack.index < cardsLeft; }

 private:
  int cardsLeft;
};

}  // namespace

void LineGame::AddLineBoard(const RuleSettings& settings, int cardsLeft) {
  UpdateReqSize(683, 453);
  AddPiles(Grid{.count = LINE.Count(), .columns = 13, .x = 6, .y = 12, .pitchX = 50, .pitchY = 111}, Slot::ABSENT,
           ONE_SPOT, AddRules<LineRules>(settings, cardsLeft), help_lbl_working_spaces_v);
}

void LineGame::AddItemContents() {
  Pile deck = MakeDeck();
  DealEach(deck, Stacks(LINE), {.up = 1});
}

// The cards of a row overlap, but none of them counts as covered.
class RunRemovalGame::WorkingMatcher final : public CardMatcher {
  ClickResult Match(CardGame& game, Pile& stack) override {
    auto& line = static_cast<RunRemovalGame&>(game);
    Pile* selected = game.SelectedStack();
    if (selected) selected->markNum = Mark::NONE;
    const int other = selected ? selected->index : stack.index;
    if (const auto run = line.RunToRemove({std::min(stack.index, other), std::max(stack.index, other)})) {
      line.RemoveRun(*run);
      return ClickResult::CHANGED;
    }
    // Two cards that mark out no run leave the newly touched one selected in place of the old.
    stack.markNum = Mark::SELECTED;
    return ClickResult::MARKED;
  }
};

void RunRemovalGame::AddRunBoard(int cardsLeft) { AddLineBoard(Matching(AddMatcher<WorkingMatcher>()), cardsLeft); }

void RunRemovalGame::RemoveRun(PileGroup run) {
  // Ascending order vacates each target before its new card arrives. For the run 3 to 4, the card
  // of 5 moves to 3, 6 to 4 and 7 to 5, until 50 and 51 end empty.
  for (Pile& space : Stacks({run.first, LINE.last})) {
    space.Delete(1);
    if (const int behind = space.index + run.Count(); behind <= LINE.last) Stack(behind).MoveTop(space);
  }
}

}  // namespace baize::games
