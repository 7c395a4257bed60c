/*
 * Lays out four corner foundations, ten working piles and four cells, and deals one pack face up:
 * five cards to each pile and one to each of the first two cells, 50 + 2 = 52. The index groups
 * follow the order in which the piles are added.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Seahaven Towers: build in suit on piles of at most six cards, towards a tower in each corner.
class Seahaven final : public CardGame {
  static constexpr PileGroup TOWERS{0, 3};
  static constexpr PileGroup WORKING{4, 13};
  static constexpr PileGroup CELLS{14, 17};
  static constexpr int PILE_LIMIT = 6;
  static constexpr std::array helpText{help_objective,     help_obj_seahaven,       help_rules,
                                       help_fnd_seahaven,  help_ws_suit_desc,       help_ws_seahaven,
                                       help_ws_multi_move, help_gen_empty_king_seq, help_cell_any_one};

  // Counts the whole dragged group, not just its first card. On a pile of five, one card fits and
  // two are refused, since 5 + 2 = 7.
  static bool HasRoom(const DropAttempt& drop) { return drop.target.GetSize() + drop.drag.GetSize() <= PILE_LIMIT; }

  void AddGameItems() override {
    UpdateReqSize(581, 536);
    gameHelpText = helpText;
    AddPiles(Grid{.count = 4, .columns = 2, .x = 12, .y = 6, .pitchX = 483, .pitchY = 404}, RankSlot(ACE), SQUARED,
             OpenFoundation());
    for (const Pile& tower : Stacks(TOWERS)) AddHelpLabel(help_lbl_tower, tower.index, tower.index);
    // Five steps of spread are enough for six cards, so this goes with PILE_LIMIT.
    AddPiles(Grid{.count = 10, .columns = 5, .x = 101, .y = 6, .pitchX = 77, .pitchY = 268}, Slot::OUTLINE, South(5),
             BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::KING).DropIf(HasRoom), help_lbl_working_stacks_v);
    AddPiles(Grid{.count = 4, .columns = 2, .x = 12, .y = 140, .pitchX = 483, .pitchY = 135}, Slot::OUTLINE, SQUARED,
             Cell());
    // A grid of two columns is numbered row by row, so 0 and 2 form the left column, and 1 and 3
    // the right.
    AddHelpLabel(help_lbl_cells, CELLS[0], CELLS[2]);
    AddHelpLabel(help_lbl_cells, CELLS[1], CELLS[3]);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 5});
    DealEach(deck, Stacks({CELLS[0], CELLS[1]}), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(Seahaven)

}  // namespace baize::games
