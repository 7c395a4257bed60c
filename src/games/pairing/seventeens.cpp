/*
 * Thirteen piles form a honeycomb in which the three middle ones hold a single card and the others
 * three. The matcher removes cards from any of them, and after an action PostAction fills empty
 * middle spaces from the stock, so the stock needs no click rule.
 */
#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Seventeens: remove pairs that total seventeen, and Ace, Two and Three together. The three middle spaces refill.
class Seventeens final : public CardGame {
  static constexpr PileGroup WORKING{0, 12};
  static constexpr PileGroup MIDDLE{5, 7};
  static constexpr int STOCK = 13;
  static constexpr PairOrSetMatcher::Rule RULE{.pairTotal = 17, .lowestInSet = ACE, .highestInSet = THREE};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_seventeens,
                                       help_mch_seventeens_2};

  void AddGameItems() override {
    UpdateReqSize(436, 444);
    gameHelpText = helpText;
    AddPiles(Honeycomb{.x = 9, .y = 120, .pitchX = 86, .pitchY = 108}, Slot::ABSENT, Squared(2),
             Matching(AddMatcher<PairOrSetMatcher>(RULE)), help_lbl_working_stacks_v);
    // Only the middle spaces are filled again, so they alone show an outline when empty.
    for (Pile& space : Stacks(MIDDLE)) space.baseNum = Slot::OUTLINE;
    AddStack({181, 6}, Slot::STOCK, SQUARED, RuleSettings(), help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Ten piles of three and three single cards use 33 cards, which leaves 19 for the stock.
    for (Pile& pile : Stacks(WORKING)) Deal(deck, pile, {.up = MIDDLE.Contains(pile) ? 1 : 3});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    RefillSpaces(*this, MIDDLE, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Seventeens)

}  // namespace baize::games
