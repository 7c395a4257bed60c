/*
 * Two bands of piles are built alike, each as a single card, four deep piles and another single
 * card. They take indexes 0 to 5 and 6 to 11, and the deal relies on that order.
 */
#include "games/common/game.h"
#include "games/common/prepared_decks.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Quick Sand: Fourteen Out with eight deep piles and four single cards.
class QuickSand final : public CardGame {
  static constexpr int GOAL = 14;

  void AddGameItems() override {
    UpdateReqSize(468, 548);
    gameHelpText = FOURTEENS_HELP;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    for (const int y : {6, 268}) {
      const int left = AddStack({6, y + 80}, Slot::ABSENT, South(0), rules);
      AddPiles(Row{.count = 4, .x = 83, .y = y, .pitch = 77}, Slot::ABSENT, South(5), rules);
      const int right = AddStack({391, y + 80}, Slot::ABSENT, South(0), rules);
      AddHelpLabel(help_lbl_working_stacks, left, right);
    }
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // One count for each pile in index order: 4 * 1 + 8 * 6 = 52, the whole pack.
    DealCounts(deck, Stacks(), {1, 6, 6, 6, 6, 1, 1, 6, 6, 6, 6, 1});
  }
};

}  // namespace

BAIZE_GAME(QuickSand)

}  // namespace baize::games
