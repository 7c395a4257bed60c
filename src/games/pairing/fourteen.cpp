#include "games/common/game.h"
#include "games/common/prepared_decks.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Fourteen Out: twelve open piles are cleared in pairs that total fourteen.
class Fourteen final : public CardGame {
  static constexpr int GOAL = 14;

  void AddGameItems() override {
    UpdateReqSize(468, 492);
    gameHelpText = FOURTEENS_HELP;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    for (const int y : {6, 262}) {
      AddPiles(Row{.count = 6, .x = 6, .y = y, .pitch = 77}, Slot::OUTLINE, South(4), rules, help_lbl_working_stacks);
    }
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealCounts(deck, Stacks(), {5, 4, 4, 4, 4, 5, 5, 4, 4, 4, 4, 5});
  }
};

}  // namespace

BAIZE_GAME(Fourteen)

}  // namespace baize::games
