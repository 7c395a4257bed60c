#include "games/common/game.h"
#include "games/common/golf_piles.h"

namespace baize::games {
namespace {

// All in a Row: play thirteen fans into one long row, a rank up or down each time.
class AllInARow final : public CardGame {
  static constexpr PileGroup FANS{1, 13};
  static constexpr std::array helpText{help_objective, help_obj_all_in_a_row, help_rules, help_fnd_all_in_a_row,
                                       help_gen_wrap_value};

  void AddGameItems() override {
    UpdateReqSize(992, 348);
    gameHelpText = helpText;
    AddStack({6, 6}, Slot::FOUNDATION, East(PACK_SIZE - 1), GolfTarget(DropEmpty::ANY).SetFinishNum(PACK_SIZE),
             help_lbl_foundations);
    AddPiles(Join({Row{.count = 7, .x = 6, .y = 132, .pitch = 142}, Row{.count = 6, .x = 77, .y = 246, .pitch = 142}}),
             Slot::ABSENT, East(3), TopCardOnly());
    AddHelpLabel(help_lbl_working_stacks, FANS.first, FANS[6]);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(FANS), {.up = 4});
  }
};

}  // namespace

BAIZE_GAME(AllInARow)

}  // namespace baize::games
