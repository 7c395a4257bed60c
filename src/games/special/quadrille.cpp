/*
 * Sets up a one-pack solitaire with eight foundations around four Queens that only decorate the
 * middle. AddGameItems adds the Five piles, the Six piles, the Queens, and then the waste and
 * stock. AddItemContents lays out the Queens and puts the other 48 cards in the stock, so the
 * foundations start empty.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Quadrille: Fives build down to Kings and Sixes up to Jacks, round the four Queens.
class Quadrille final : public BuildingGame {
  static constexpr PileGroup FIVES{0, 3};
  // The Six piles lie between the two groups, at indices 4 to 7.
  static constexpr PileGroup QUEENS{8, 11};
  static constexpr std::array helpText{help_objective,       help_obj_quadrille,   help_rules,
                                       help_fnd_quadrille,   help_fnd_quadrille_2, help_stk_turn_1,
                                       help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 409, .landscape = 590}), ByShape({.portrait = 552, .landscape = 438}));
    gameHelpText = helpText;
    const Place origin{6 + ShiftForWideStock(181), 0};
    // One set of rules serves both kinds of pile, because the rank decides the direction. From a
    // Five it goes 5, 4, 3, 2, A, K and from a Six 6, 7, 8, 9, 10, J, six cards either way.
    CardRules& rules = AddRules(Foundation(Drop::ANY, DropEmpty::ANY)
                                    .SetFinishNum(6)
                                    .DropIf(StartsWithSlotRank)
                                    .DropIf(BuildsAwayFromMiddle(Suits::SAME)));
    AddPiles(PlacedFrom(origin, {{160, 6}, {0, 168}, {320, 168}, {160, 330}}), RankSlot(FIVE), SQUARED, rules);
    AddPiles(Grid{.count = 4, .columns = 2, .x = origin.x + 65, .y = 54, .pitchX = 190, .pitchY = 228}, RankSlot(SIX),
             SQUARED, rules);
    LabelEach(*this, help_lbl_foundations, {FIVES.first, FIVES.last});
    // A finish number of 1 makes a lone Queen a complete pile, so the Queens do not hold up the
    // end of the game.
    AddPiles(PlacedFrom(origin, {{160, 126}, {83, 177}, {237, 177}, {160, 228}}), RankSlot(QUEEN), ONE_SPOT,
             RuleSettings().SetFinishNum(1));
    const int y = ByShape({.portrait = 444, .landscape = 168});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 122, .right = 209}),
                                         .landscape = BySide({.left = 6, .right = 504})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 209, .right = 122}),
                                         .landscape = BySide({.left = 92, .right = 418})}),
                                y}},
                     {.redeals = 2});
  }

  void AddItemContents() override {
    Pile queens = MakeDeck(QUEEN, QUEEN);
    DealEach(queens, Stacks(QUEENS), {.up = 1});
    // A deck covers one unbroken range of ranks, so leaving out the Queens takes two of them,
    // shuffled together.
    DealRest(ShuffleTogether({MakeDeck(KING, KING), MakeDeck(ACE, JACK)}), Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Quadrille)

}  // namespace baize::games
