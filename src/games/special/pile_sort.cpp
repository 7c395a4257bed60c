/*
 * Sets up a one-pack puzzle of fifteen piles that share one set of rules. A pile takes a card of
 * its own rank while it has room, and WorkingRules calls it finished when it is empty or holds
 * four of a kind.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Pile Sort: sort the pack into fours of a kind, with two spare piles.
class PileSort final : public CardGame {
  static constexpr int FULL = 4;
  static constexpr std::array helpText{help_objective, help_obj_pile_sort, help_rules, help_ws_pile_sort,
                                       help_gen_empty_any_card};

  struct WorkingRules final : CardRules {
    bool IsFinished(CardGame& /*game*/, Pile& stack) override {
      // Four Sevens finish a pile, but three Sevens do not, as both the size and the count must be
      // four.
      const auto alike = std::ranges::count(stack.Cards(), stack.TopCard().value, &Card::value);
      return stack.IsEmpty() || (stack.GetSize() == FULL && alike == FULL);
    }
  };

  // An empty pile has no top card and takes any rank.
  static bool KeepsRank(const DropAttempt& drop) { return !drop.top || drop.card.value == drop.top.value; }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 400, .landscape = 664}), ByShape({.portrait = 524, .landscape = 316}));
    gameHelpText = helpText;
    AddPiles(Grid{.count = 15,
                  .columns = ByShape({.portrait = 3, .landscape = 5}),
                  .x = 6,
                  .y = 6,
                  .pitchX = 132,
                  .pitchY = 104},
             Slot::FOUNDATION, East(3),
             AddRules<WorkingRules>(BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(HoldsAtMost(FULL)).DropIf(KeepsRank)),
             help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Fours use up the 52 cards after thirteen piles, so the last two stay empty as spares.
    DealEach(deck, Stacks(), {.up = FULL});
  }
};

}  // namespace

BAIZE_GAME(PileSort)

}  // namespace baize::games
