/*
 * Lays out the whole pack at once and leaves pairing to a predicate instead of a plain total. The
 * reserve and the ten working piles share one set of rules.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Gay Gordons: remove pairs that total eleven, two Jacks, or a King with a Queen.
class GayGordons final : public CardGame {
  static constexpr int RESERVE = 0;
  static constexpr PileGroup WORKING{1, 10};
  static constexpr int GOAL = 11;
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_gay_gordons};

  // Jacks need their own case, since 11 plus any card passes the goal. A Queen or King needs a
  // total of 25, so 12 + 13 matches but 12 + 12 does not.
  static bool GoTogether(Card card, Card other) {
    if (card.value == JACK) return other.value == JACK;
    return card.value + other.value == (card.value > JACK ? QUEEN + KING : GOAL);
  }

  void AddGameItems() override {
    UpdateReqSize(776, 338);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher<PairMatcher>(GoTogether)));
    AddStack({347, 6}, Slot::ABSENT, East(1), rules);
    AddPiles(Row{.count = 10, .x = 6, .y = 108, .pitch = 77}, Slot::ABSENT, South(4), rules, help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    Deal(deck, Stack(RESERVE), {.up = 2});
    // Ten piles of five and the reserve of two use up all 52 cards.
    DealEach(deck, Stacks(WORKING), {.up = 5});
  }
};

}  // namespace

BAIZE_GAME(GayGordons)

}  // namespace baize::games
