/*
 * Plays two packs onto sixteen foundations that split the suits between Six and Seven, with nine
 * single-card spaces to work from. The foundations start with their base cards, and the shuffled
 * remainder supplies the spaces and the stock. Piles are reached by index, so both foundation
 * grids must be added first, Sixes before Sevens.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Sixes and Sevens: Sixes build down to Aces and Sevens up to Kings, out of nine spaces.
class SixesSevens final : public BuildingGame {
  static constexpr PileGroup SIXES{0, 7};
  static constexpr PileGroup SEVENS{8, 15};
  static constexpr std::array helpText{
      help_objective,        help_obj_all_to_foundations, help_obj_2pack,        help_rules,
      help_fnd_sixes_sevens, help_fnd_sixes_sevens_2,     help_ws_one_card_only, help_gen_empty_from_stk_auto,
      help_stk_turn_1,       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(632, 450);
    gameHelpText = helpText;
    const int x = BySide({.left = 288, .right = 6});
    // One rules object serves both halves, with Six as the dividing rank. Without wrapping, a low
    // pile ends at six cards and a high one at seven: 8 * 6 + 8 * 7 = 104, which is both packs.
    CardRules& rules = HalfSuitRules::AddTo(*this, SIX, Wrap::NO);
    AddPiles(Grid{.count = 8, .columns = 4, .x = x, .y = 6, .pitchX = 86, .pitchY = 111}, RankSlot(SIX), SQUARED,
             rules);
    AddPiles(Grid{.count = 8, .columns = 4, .x = x, .y = 228, .pitchX = 86, .pitchY = 111}, RankSlot(SEVEN), SQUARED,
             rules);
    AddHelpLabel(help_lbl_foundations, SIXES.first, SEVENS.last);
    working = AddPiles(
        Grid{.count = 9, .columns = 3, .x = BySide({.left = 6, .right = 374}), .y = 6, .pitchX = 86, .pitchY = 111},
        Slot::OUTLINE, SQUARED, TopCardOnly(), help_lbl_working_spaces_v);
    refillsSpaces = true;
    AddWasteAndStock(
        {.stock = {BySide({.left = 46, .right = 506}), 339}, .waste = {BySide({.left = 132, .right = 420}), 339}});
  }

  void AddItemContents() override {
    const auto suits = {Suit::SPADE, Suit::HEART, Suit::DIAMOND, Suit::CLUB};
    StartWithSuits(Stacks(SIXES), SIX, suits);
    StartWithSuits(Stacks(SEVENS), SEVEN, suits);
    // The Sixes and Sevens are left out because they already lie on the foundations: 40 low and 48
    // high cards make 88, of which nine go to the spaces.
    DealOut(ShuffleTogether({MakeDeck(ACE, FIVE), MakeDeck(ACE, FIVE), MakeDeck(EIGHT, KING), MakeDeck(EIGHT, KING)}),
            {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(SixesSevens)

}  // namespace baize::games
