/*
 * Deals the whole pack into four columns and leaves six foundations empty for the player to start.
 * The foundations are added first, so they are piles 0 to 5 and the columns 6 to 9.
 */
#include "games/common/game.h"
#include "games/common/golf_piles.h"

namespace baize::games {
namespace {

// Eliminator: play four columns onto six foundations, a rank up or down each time.
class Eliminator final : public CardGame {
  static constexpr PileGroup COLUMNS{6, 9};
  static constexpr std::array helpText{help_objective, help_obj_all_to_foundations, help_rules, help_fnd_eliminator,
                                       help_gen_wrap_value};

  void AddGameItems() override {
    UpdateReqSize(504, ByShape({.portrait = 613, .landscape = 507}));
    gameHelpText = helpText;
    AddPiles(Row{.count = 6, .x = 6, .y = 6, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             GolfTarget(DropEmpty::ANY).SetTake(Take::SINGLE), help_lbl_foundations);
    AddPiles(Row{.count = 4, .x = 89, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 83}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 9})), TopCardOnly(), help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Four columns of thirteen take exactly 52 cards.
    DealEach(deck, Stacks(COLUMNS), {.up = 13});
  }
};

}  // namespace

BAIZE_GAME(Eliminator)

}  // namespace baize::games
