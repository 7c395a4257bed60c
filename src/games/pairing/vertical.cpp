/*
 * Sets up nine single spots and seven columns under one shared rule that matches cards of equal
 * rank.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Vertical: Nestor with nine single cards and seven columns.
class Vertical final : public CardGame {
  static constexpr PileGroup SINGLES{0, 8};
  static constexpr PileGroup COLUMNS{9, 15};
  static constexpr int MIDDLE_COLUMN = 12;

  void AddGameItems() override {
    UpdateReqSize(695, 402);
    gameHelpText = NESTOR_HELP;
    CardRules& rules = AddRules(Matching(AddMatcher<PairMatcher>(HaveSameRank)));
    AddPiles(Row{.count = 9, .x = 4, .y = 6, .pitch = 77}, Slot::ABSENT, ONE_SPOT, rules);
    AddPiles(Row{.count = 7, .x = 6, .y = 108, .pitch = 102}, Slot::ABSENT, South(6), rules);
    AddHelpLabel(help_lbl_working_stacks, SINGLES.first, COLUMNS.last);
  }

  void AddItemContents() override {
    // The three steps use up exactly one pack: six rounds on seven columns take 42 cards, one more
    // gives the middle column seven, and the nine singles bring the total to 52.
    DealDistinctRanks(*this, {{.piles = COLUMNS, .rounds = 6}, {.piles = MIDDLE_COLUMN}, {.piles = SINGLES}});
  }
};

}  // namespace

BAIZE_GAME(Vertical)

}  // namespace baize::games
