/*
 * Plays one pack onto a single foundation by doubling ranks, from seven reserve piles and a waste.
 * The reserve is refilled by the base class, while the take rule pins any King that lands there.
 * The deal, the finish count and the reserve rules all allow for the four Kings never being
 * played.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Double Or Quits: each card on the one foundation doubles the last, and Kings only block the reserve.
class DoubleOrQuits final : public BuildingGame {
  static constexpr int FOUNDATION = 0;
  static constexpr PileGroup RESERVE{1, 7};
  static constexpr int CARDS_TO_PLAY = 48;
  static constexpr std::array helpText{help_objective,           help_obj_double_or_quits,   help_rules,
                                       help_fnd_double_or_quits, help_fnd_double_or_quits_2, help_fnd_double_or_quits_3,
                                       help_res_double_or_quits, help_res_double_or_quits_2, help_stk_turn_1,
                                       help_stk_redeal_twice};

  static bool Doubles(const DropAttempt& drop) {
    // Doubling wraps past the King: Ace, 2, 4, 8, 3, 6, Queen, Jack, 9, 5, 10, 7 and back to Ace.
    // Twice 13 wraps to 13 again, so no other rank ever leads to a King. The 48 remaining cards
    // make four rounds of twelve.
    return drop.card.value == (drop.top ? WrapRank(2 * drop.top.value) : ACE);
  }
  static bool IsNoKing(const TakeAttempt& take) { return take.source.GetCard(take.pos).value != KING; }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 249, .landscape = 433}), ByShape({.portrait = 447, .landscape = 324}));
    gameHelpText = helpText;
    const int x = 6 + ShiftForWideStock(178);
    AddStack({x + 83, 213}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::ANY).SetFinishNum(CARDS_TO_PLAY).DropIf(Doubles),
             help_lbl_single_foundation);
    // These piles count as finished whatever they hold, or a King stuck in one would prevent the
    // win.
    AddPiles(Join({Row{.count = 3, .x = x, .y = 6, .pitch = 83},
                   Grid{.count = 4, .columns = 2, .x = x, .y = 114, .pitchX = 166, .pitchY = 108}}),
             Slot::OUTLINE, Squared(0), RuleSettings().SetTake(Take::ANY).AlwaysFinished().TakeIf(IsNoKing));
    AddHelpLabel(help_lbl_reserve, RESERVE[0], RESERVE[2]);
    const int y = ByShape({.portrait = 336, .landscape = 105});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 47, .right = 134}),
                                         .landscape = BySide({.left = 6, .right = 347})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 134, .right = 47}),
                                         .landscape = BySide({.left = 92, .right = 261})}),
                                y}},
                     {.redeals = 2});
    working = RESERVE;
    refillsSpaces = true;
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // The braces form a range, so this covers piles 0 to 7: the foundation and all seven reserve
    // piles. Kings met on the way go to the stock, which means a reserve pile can gain one only
    // from a later refill.
    for (Pile& pile : Stacks({FOUNDATION, RESERVE.last})) {
      while (deck.TopCard().value == KING) Deal(deck, Stack(stock), {.down = 1});
      deck.MoveTop(pile);
    }
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(DoubleOrQuits)

}  // namespace baize::games
