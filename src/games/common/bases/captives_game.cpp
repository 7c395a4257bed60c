/*
 * Runs a board on which full foundations are cleared away and turn up the captives under them. The
 * index constants fix the order of the piles: captives, foundations, working piles, waste. Whether
 * a foundation is done is not stored but read from its captive, so the drop rule, the automatic
 * starts and the slot shown all follow the cards themselves.
 */
#include "games/common/bases/captives_game.h"

namespace baize::games {
namespace {

constexpr PileGroup CAPTIVES{0, 6};
constexpr PileGroup FOUNDATIONS{7, 14};
constexpr PileGroup WORKING{15, 22};
constexpr int WASTE = 23;

// The last foundation has none.
Pile* CaptiveOf(const Board& board, const Pile& foundation) {
  // Pile 7 is column 0 and has captive 0, while pile 14 is column 7, one past the last captive.
  const int column = foundation.index - FOUNDATIONS.first;
  return column < CAPTIVES.Count() ? &board.Stack(CAPTIVES[column]) : nullptr;
}

}  // namespace

void CaptivesGame::AddCaptivesBoard(Rules rules) {
  // Kept because PostAction needs the rank long after the rules have been handed over.
  startRank = rules.startRank;
  UpdateReqSize(771, ByShape({.portrait = 720, .landscape = 528}));
  const int x = BySide({.left = 107, .right = 12});
  AddPiles(Row{.count = 7, .x = x, .y = 6, .pitch = 83}, Slot::ABSENT, SQUARED, TopCardOnly());
  // A foundation is finished when it has been cleared. Started again, it would keep a card from one that needs it.
  rules.foundation.SetFinishNum(0).DropIf(
      WhenEmpty([this](const DropAttempt& drop) { return !FoundationDone(drop.target); }));
  AddPiles(Row{.count = 8, .x = x, .y = 38, .pitch = 83}, RankSlot(startRank), SQUARED, rules.foundation,
           help_lbl_foundations);
  working = AddPiles(Row{.count = 8, .x = x, .y = 164, .pitch = 83}, Slot::OUTLINE,
                     South(ByShape({.portrait = 14, .landscape = 8})), rules.working, help_lbl_working_stacks);
  AddWasteAndStock(
      {.stock = {BySide({.left = 6, .right = 685}), 117}, .waste = {BySide({.left = 6, .right = 685}), 228}},
      {.redeals = rules.redeals});
}

void CaptivesGame::AddItemContents() {
  Pile deck = MakeMergedPacks();
  DealEach(deck, Stacks(CAPTIVES), {.down = 1});
  // After the seven captives, the eight working piles take 40 cards and the stock gets the rest.
  DealOut(std::move(deck), {.eachWorking = 5});
}

void CaptivesGame::PostAction(GameAction action) {
  BuildingGame::PostAction(action);
  // The waste's index follows the last working pile's, so one group covers both.
  for (Pile& source : Stacks({WORKING.first, WASTE})) StartFoundationsFrom(source);
  for (Pile& foundation : Stacks(FOUNDATIONS)) {
    const bool full = foundation.GetSize() == SUIT_SIZE;
    if (full) {
      // The captive has to be turned before the slot is chosen below, since a face-up captive is
      // what marks the foundation as done.
      if (Pile* captive = CaptiveOf(*this, foundation)) captive->TurnTop(Face::UP);
      foundation.Delete(SUIT_SIZE);
    }
    foundation.baseNum = full || FoundationDone(foundation) ? Slot::ABSENT : RankSlot(startRank);
  }
}

bool CaptivesGame::FoundationDone(const Pile& foundation) const {
  const Pile* captive = CaptiveOf(*this, foundation);
  // A captive that has been played leaves an empty pile, and the foundation must still count as
  // done. This relies on the top card of an empty pile not being face down.
  return captive && !captive->TopCard().down;
}

void CaptivesGame::StartFoundationsFrom(Pile& source) {
  for (Pile& foundation : Stacks(FOUNDATIONS)) {
    // Tested anew for each foundation, because a move uncovers another card: two start cards on
    // top of each other both go up in one pass.
    if (source.TopCard().value != startRank) return;
    if (foundation.IsEmpty() && !FoundationDone(foundation)) source.MoveTop(foundation);
  }
}

}  // namespace baize::games
