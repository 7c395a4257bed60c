/*
 * Surrounds three single cards with ten fans, all under one matcher for fourteen, so an Ace goes
 * with a King and a Seven with a Seven. Clicks on the stock deal to the eye.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Hurricane: pairs that total fourteen leave a ring of ten fans, and its eye of three spaces that the stock refills.
class Hurricane final : public CardGame {
  static constexpr PileGroup RING{0, 9};
  static constexpr PileGroup EYE{10, 12};
  static constexpr int STOCK = 13;
  static constexpr int GOAL = 14;
  static constexpr std::array helpText{help_objective,   help_obj_remove_all,   help_rules,
                                       help_mch_pair_14, help_gen_jqk_11_to_13, help_mch_hurricane};

  void AddGameItems() override {
    UpdateReqSize(462, 427);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    // The three rows are joined in index order, 4 + 2 + 4, to fill RING. The middle pitch of 342
    // is three times 114, which puts its two fans under the outer columns and leaves room for the
    // eye.
    AddPiles(Join({Row{.count = 4, .x = 6, .y = 6, .pitch = 114}, Row{.count = 2, .x = 6, .y = 110, .pitch = 342},
                   Row{.count = 4, .x = 6, .y = 214, .pitch = 114}}),
             Slot::ABSENT, East(2), rules, help_lbl_hurricane);
    AddPiles(Row{.count = 3, .x = 120, .y = 110, .pitch = 75}, Slot::FOUNDATION, East(0), rules);
    AddStack({195, 316}, Slot::STOCK, SQUARED, Stock(Click::DEAL1_ONLY, EYE), help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(RING), {.up = 3});
    DealEach(deck, Stacks(EYE), {.up = 1});
    // Ring and eye take 33 cards, so 19 remain here.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Hurricane)

}  // namespace baize::games
