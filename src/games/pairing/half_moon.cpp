/*
 * Deals two packs completely into two areas that share one matcher, so cards of the arch and the
 * reserve can be combined. The matcher takes pairs or sets by the rules of Elevens.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Half Moon: Elevens with two packs, in an arch of twelve piles over eight single cards.
class HalfMoon final : public CardGame {
  static constexpr PileGroup ARCH{0, 11};
  static constexpr PileGroup RESERVE{12, 19};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_obj_2pack,
                                       help_rules,     help_ws_half_moon,   help_mch_elevens};

  void AddGameItems() override {
    UpdateReqSize(817, 465);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher<PairOrSetMatcher>(PairOrSetMatcher::ELEVENS)));
    // The arch is symmetrical: the x values of two opposite piles add up to 737, as in 161 + 576.
    // Keep that sum when moving a pile.
    const Places top{{161, 66}, {244, 26}, {327, 6}, {410, 6}, {493, 26}, {576, 66}};
    const Places sides{{78, 132}, {659, 132}, {30, 240}, {707, 240}, {6, 348}, {731, 348}};
    AddPiles(top, Slot::OUTLINE, SQUARED, rules, help_lbl_working_stacks);
    AddPiles(sides, Slot::OUTLINE, SQUARED, rules);
    AddPiles(Row{.count = 8, .x = 100, .y = 357, .pitch = 77}, Slot::OUTLINE, ONE_SPOT, rules, help_lbl_reserve);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Twelve piles of eight and eight single cards make 104.
    DealEach(deck, Stacks(ARCH), {.up = 8});
    DealEach(deck, Stacks(RESERVE), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(HalfMoon)

}  // namespace baize::games
