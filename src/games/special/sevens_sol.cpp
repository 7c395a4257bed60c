/*
 * Lays out one pack with the four Sevens as a middle column and grows the suits away from them in
 * side piles. The deal puts the Sevens down first and the other 48 cards into the stock, which is
 * turned through the waste. One rules object governs all twelve layout piles, and it learns an
 * empty side pile's suit from the Seven in the same row.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Sevens Layout: spread each suit out from its Seven, down to the left and up to the right.
class SevensSol final : public BuildingGame {
  static constexpr PileGroup SEVENS{0, 3};
  static constexpr PileGroup LEFT{4, 7};
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_rules,
                                       help_fnd_sevens,     help_fnd_sevens_2,           help_stk_turn_3,
                                       help_stk_redeal_many};

  // Piles 5 and 9 both leave 1 when divided by 4, so both look up SEVENS[1], the Seven of hearts;
  // when empty, pile 5 then wants the Six and pile 9 the Eight. This relies on the three groups
  // being added four at a time in the order middle, left, right.
  static bool SpreadsFromItsSeven(const DropAttempt& drop) {
    if (SEVENS.Contains(drop.target)) return false;
    if (drop.top) return Sequence{Direction::UP_OR_DOWN, Suits::SAME}.Follows(drop.card, drop.top);
    const Card seven = drop.game.Stack(SEVENS[drop.target.index % SEVENS.Count()]).TopCard();
    return drop.card.IsTwinOf({seven.suit, LEFT.Contains(drop.target) ? SIX : EIGHT});
  }

  void AddGameItems() override {
    UpdateReqSize(438, 558);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Foundation(Drop::ANY, DropEmpty::ANY).AlwaysFinished().DropIf(SpreadsFromItsSeven));
    AddPiles(Column{.count = 4, .x = 183, .y = 6, .pitch = 108}, Slot::FOUNDATION, Squared(0), rules,
             help_lbl_foundations);
    AddPiles(Column{.count = 4, .x = 6, .y = 6, .pitch = 108}, Slot::OUTLINE, West(5), rules);
    AddPiles(Column{.count = 4, .x = 273, .y = 6, .pitch = 108}, Slot::OUTLINE, East(5), rules);
    AddWasteAndStock({.stock = {BySide({.left = 6, .right = 352}), 444},
                      .waste = {BySide({.left = 92, .right = 239}), 453},
                      .wasteSpread = East(2)},
                     {.turn = Click::DEAL3, .redeals = StockUse::WITHOUT_LIMIT});
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(SEVENS), SEVEN, {Suit::SPADE, Suit::HEART, Suit::CLUB, Suit::DIAMOND});
    DealRest(ShuffleTogether({MakeDeck(ACE, SIX), MakeDeck(EIGHT, KING)}), Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(SevensSol)

}  // namespace baize::games
