/*
 * Lays out a seven-row pyramid above a waste and stock, and deals 28 cards to it, one to a pile,
 * with 24 left for the stock. A pyramid card can be taken only once nothing covers it.
 */
#include "games/common/game.h"
#include "games/common/golf_piles.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Pyramid Golf: play a pyramid onto the waste, a rank up or down each time.
class PyramGolf final : public CardGame {
  static constexpr PileGroup PYRAMID{0, 27};
  static constexpr int STOCK = 29;

  static bool IsUncovered(const TakeAttempt& take) { return !take.game.StackCovered(take.source); }

  void AddGameItems() override {
    UpdateReqSize(599, 430);
    gameHelpText = GOLF_HELP;
    AddPiles(Triangle{.rows = 7, .x = 264, .y = 6, .pitchX = 86, .pitchY = 32}, Slot::ABSENT, South(0),
             TopCardOnly().TakeIf(IsUncovered));
    // The fourth row holds indexes 6 to 9, so the label sits under its middle two.
    AddHelpLabel(help_lbl_pyramid, PYRAMID[7], PYRAMID[8]);
    AddGolfWasteAndStock(*this, {.left = 221, .right = 307}, 319, GolfTarget());
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(PYRAMID), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(PyramGolf)

}  // namespace baize::games
