/*
 * Lays out sixteen foundations in pairs, a Five with a Six beside it, and plays the rest of two
 * packs onto them from the stock and waste. AddGameItems creates each pair together, so even pile
 * numbers are Fives and odd ones Sixes, and AddItemContents seeds them on that basis.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Contradance: Fives build down to Kings and Sixes up to Queens, in eight couples round the stock.
class Contradance final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 15};
  static constexpr std::array SUIT_ORDER{Suit::DIAMOND, Suit::CLUB, Suit::HEART, Suit::SPADE};
  // Where the Five of each couple stands, clockwise.
  static constexpr auto COUPLES =
      std::to_array<Place>({{418, 59}, {471, 186}, {418, 313}, {241, 366}, {64, 313}, {11, 186}, {64, 59}, {241, 6}});
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,      help_fnd_contradance,        help_fnd_contradance_2,
                                       help_stk_turn_1, help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(644, 480);
    gameHelpText = helpText;
    // One rules object serves all sixteen piles. Wrapping lets a King follow the Ace, so a Five
    // pile runs 5, 4, 3, 2, Ace, King.
    CardRules& rules = HalfSuitRules::AddTo(*this, FIVE, Wrap::YES);
    for (const Place five : COUPLES) {
      AddStack(five, RankSlot(FIVE), SQUARED, rules);
      AddStack({five.x + 84, five.y}, RankSlot(SIX), SQUARED, rules);
    }
    // Each label spans the gap between two couples at the same height: pile 13 is the Six of the
    // couple at x 64, facing pile 0 at x 418.
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS[0], FOUNDATIONS[13]);
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS[4], FOUNDATIONS[9]);
    AddWasteAndStock(
        {.stock = {BySide({.left = 240, .right = 326}), 186}, .waste = {BySide({.left = 326, .right = 240}), 186}},
        {.redeals = 2});
  }

  void AddItemContents() override {
    for (int i = 0; i < FOUNDATIONS.Count(); ++i) {
      // Both cards of a couple share i / 2, and so a suit. The suits repeat after four couples,
      // which puts the two couples of a suit opposite each other: piles 0 and 8 are both Diamonds.
      Stack(FOUNDATIONS[i]).Add({SUIT_ORDER[i / 2 % SUIT_ORDER.size()], i % 2 == 0 ? FIVE : SIX});
    }
    DealRest(ShuffleTogether({MakeDeck(ACE, FOUR), MakeDeck(ACE, FOUR), MakeDeck(SEVEN, KING), MakeDeck(SEVEN, KING)}),
             Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Contradance)

}  // namespace baize::games
