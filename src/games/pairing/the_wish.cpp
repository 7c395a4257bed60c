/*
 * Thirty-two cards, from Seven up to a high Ace, are dealt four to a pile, and the matcher takes
 * top cards two at a time.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// The Wish: eight piles of a short pack are cleared in pairs of one rank.
class TheWish final : public CardGame {
  // An Ace above the King makes the short pack one unbroken range of eight ranks.
  static constexpr int HIGH_ACE = KING + 1;
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_obj_boomerang, help_rules,
                                       help_mch_pair_same};

  void AddGameItems() override {
    UpdateReqSize(359, 237);
    gameHelpText = helpText;
    AddPiles(Grid{.count = 8, .columns = 4, .x = 12, .y = 9, .pitchX = 86, .pitchY = 111}, Slot::ABSENT, SQUARED,
             Matching(AddMatcher<PairMatcher>(HaveSameRank)), help_lbl_working_stacks);
  }

  // This range has to agree with the pack that AddItemContents deals.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.fromRank = SEVEN, .toRank = HIGH_ACE}; }

  void AddItemContents() override {
    Pile deck = MakeDeck(SEVEN, HIGH_ACE);
    DealEach(deck, Stacks(), {.up = 4});
  }
};

}  // namespace

BAIZE_GAME(TheWish)

}  // namespace baize::games
