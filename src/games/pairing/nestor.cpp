#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Nestor: remove pairs of one rank from four single cards and eight columns, none of which holds a rank twice.
class Nestor final : public CardGame {
  static constexpr PileGroup SINGLES{0, 3};
  static constexpr PileGroup COLUMNS{4, 11};

  void AddGameItems() override {
    UpdateReqSize(618, 370);
    gameHelpText = NESTOR_HELP;
    CardRules& rules = AddRules(Matching(AddMatcher<PairMatcher>(HaveSameRank)));
    AddPiles(Row{.count = 4, .x = 158, .y = 6, .pitch = 77}, Slot::ABSENT, ONE_SPOT, rules);
    AddPiles(Row{.count = 8, .x = 4, .y = 108, .pitch = 77}, Slot::ABSENT, South(5), rules, help_lbl_working_stacks);
  }

  void AddItemContents() override { DealDistinctRanks(*this, {{.piles = COLUMNS, .rounds = 6}, {.piles = SINGLES}}); }
};

}  // namespace

BAIZE_GAME(Nestor)

}  // namespace baize::games
