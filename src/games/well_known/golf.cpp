#include "games/common/game.h"
#include "games/common/golf_piles.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Golf: play seven columns onto the waste, a rank up or down each time.
class Golf final : public CardGame {
  static constexpr PileGroup COLUMNS{0, 6};
  static constexpr int STOCK = 8;

  struct WasteRules final : CardRules {
    bool IsFinished(CardGame& game, Pile& /*stack*/) override { return game.Stacks(COLUMNS).AllEmpty(); }
  };

  void AddGameItems() override {
    UpdateReqSize(545, 353);
    gameHelpText = GOLF_HELP;
    AddPiles(Row{.count = 7, .x = 6, .y = 6, .pitch = 77}, Slot::ABSENT, South(4), TopCardOnly(),
             help_lbl_working_stacks);
    // A pile that is always finished would never get the finished mark.
    AddGolfWasteAndStock(*this, {.left = 195, .right = 278}, 242, AddRules<WasteRules>(GolfTarget().SetFinishNum(0)));
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(COLUMNS), {.up = 5});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Golf)

}  // namespace baize::games
