/*
 * Lays two packs open in two rows of eight with one longer pile beside them, all under the same
 * matcher for fourteen.
 */
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Juvenile: Fourteen Out with two packs in seventeen piles.
class Juvenile final : public CardGame {
  static constexpr int LONG_PILE = 8;
  static constexpr int GOAL = 14;

  void AddGameItems() override {
    UpdateReqSize(699, 556);
    gameHelpText = FOURTEENS_HELP;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 77}, Slot::OUTLINE, South(5), rules, help_lbl_working_stacks);
    // Has to be added between the rows, so that it gets index 8, LONG_PILE.
    AddStack({622, 134}, Slot::OUTLINE, South(7), rules);
    AddPiles(Row{.count = 8, .x = 6, .y = 294, .pitch = 77}, Slot::OUTLINE, South(5), rules, help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Sixteen piles of six and one of eight use all 104 cards.
    for (Pile& pile : Stacks()) Deal(deck, pile, {.up = pile.index == LONG_PILE ? 8 : 6});
  }
};

}  // namespace

BAIZE_GAME(Juvenile)

}  // namespace baize::games
