/*
 * Builds eight foundations in suit from King round to Queen, out of two packs, with eight working
 * piles and one redeal. An empty foundation accepts a King only if that keeps equal suits side by
 * side, and from then on the pile follows its suit. The working group is set explicitly, because
 * the deal relies on it to give each pile its card.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Twin Queens: each suit has a pair of foundations that go from King through Ace to Queen.
class TwinQueens final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr PileGroup WORKING{10, 17};
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_twin_queens,         help_fnd_twin_queens_2,
                                       help_ws_suit_desc,   help_gen_empty_auto_from_stk, help_stk_turn_1,
                                       help_stk_redeal_once};

  // For every foundation in use, being in the same pair and having the same suit must go together.
  // With a King of spades on pile 0, the other King of spades fits only pile 1, while a King of
  // hearts is refused there and has to go to pile 2 or beyond. The target itself is also visited,
  // but it passes because it is empty whenever this test is applied.
  static bool KeepsSuitsInPairs(const DropAttempt& drop) {
    return std::ranges::all_of(drop.game.Stacks(FOUNDATIONS), [&drop](const Pile& other) {
      const bool isTwin = other.index / 2 == drop.target.index / 2;
      return other.IsEmpty() || isTwin == (other.BottomCard().suit == drop.card.suit);
    });
  }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 377, .landscape = 564}), ByShape({.portrait = 582, .landscape = 456}));
    gameHelpText = helpText;
    const int x = 6 + ShiftForWideStock(187);
    // The sequence wraps, so after the Queen the second King of the suit would fit again; the
    // limit of 13 cards stops the pile there. The pairing test looks at first cards only, as later
    // ones are already tied to the suit.
    AddPiles(Grid{.count = 8, .columns = 2, .x = x + 101, .y = 6, .pitchX = 86, .pitchY = 111}, RankSlot(KING), SQUARED,
             OpenFoundation(Drop::ANY, DropEmpty::KING)
                 .DropIf(HoldsAtMost(SUIT_SIZE))
                 .DropIf(WhenEmpty(KeepsSuitsInPairs))
                 .DropIf(Builds(UP_IN_SUIT_WRAPPED)));
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS[2], FOUNDATIONS[3]);
    const int y = ByShape({.portrait = 465, .landscape = 172});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 107, .right = 193}),
                                         .landscape = BySide({.left = 6, .right = 478})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 193, .right = 107}),
                                         .landscape = BySide({.left = 92, .right = 392})}),
                                y}},
                     {.redeals = 1});
    // These piles get numbers 10 to 17 because eight foundations, the waste and the stock come
    // before them. WORKING has to match that order.
    AddPiles(Grid{.count = 8, .columns = 2, .x = x, .y = 6, .pitchX = 288, .pitchY = 111}, Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    LabelEach(*this, help_lbl_working_stacks_v, {WORKING[4], WORKING[5]});
    working = WORKING;
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(TwinQueens)

}  // namespace baize::games
