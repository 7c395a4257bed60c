/*
 * Lays three triangles and a bottom row of single-card piles, then a waste and a stock. The row is
 * dealt open and the peaks closed; a click turns a peak card up once nothing covers it. Pile
 * numbers follow the order of the Add calls, so the constants depend on that order.
 */
#include "games/common/game.h"
#include "games/common/golf_piles.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Tri Peaks: play three peaks down onto the waste, a rank up or down each time.
class TriPeaks final : public CardGame {
  // Three peaks of 1 + 2 + 3 = 6 piles fill 0 to 17, the row of ten takes 18 to 27, and the waste
  // at 28 comes before the stock.
  static constexpr PileGroup PEAKS{0, 17};
  static constexpr PileGroup BOTTOM_ROW{18, 27};
  static constexpr int STOCK = 29;

  // A covered card stays face down.
  struct WorkingRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      return game.StackCovered(stack) ? ClickResult::NONE : CardRules::DoClick(game, stack, pos, num);
    }
  };

  static Places Peak(int x) { return Triangle{.rows = 3, .x = x, .y = 6, .pitchX = 80, .pitchY = 32}; }

  void AddGameItems() override {
    UpdateReqSize(803, 334);
    gameHelpText = GOLF_HELP;
    AddPiles(Join({Peak(126), Peak(366), Peak(606), Row{.count = 10, .x = 6, .y = 102, .pitch = 80}}), Slot::ABSENT,
             ONE_SPOT, AddRules<WorkingRules>(TopCardOnly().SetClick(Click::SHOW)));
    AddHelpLabel(help_lbl_peaks, BOTTOM_ROW[4], BOTTOM_ROW[5]);
    AddGolfWasteAndStock(*this, {.left = 326, .right = 412}, 223, GolfTarget());
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(PEAKS), {.down = 1});
    DealEach(deck, Stacks(BOTTOM_ROW), {.up = 1});
    // The board has taken 28 cards by now, which leaves 24.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(TriPeaks)

}  // namespace baize::games
