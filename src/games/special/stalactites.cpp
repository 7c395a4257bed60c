/*
 * Deals a whole pack at once and builds four foundations upward regardless of suit, with two cells
 * as the only temporary storage. The foundations are dealt their starting cards, whatever their
 * ranks, and the columns give up only their top cards.
 */
#include "games/common/game.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Stalactites: build on four dealt cards in any suit, from eight columns and with only two cells.
class Stalactites final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup WORKING{6, 13};
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_stalactites, help_gen_wrap_king,          help_cell_any_one,
                                       help_ws_no_move};

  void AddGameItems() override {
    UpdateReqSize(622, 389);
    gameHelpText = helpText;
    // Ranks run on from King to Ace, so rank alone would never end a pile. The cap of 13 does
    // that, and 4 * 13 accounts for all 52 cards.
    AddPiles(Row{.count = 4, .x = BySide({.left = 272, .right = 15}), .y = 6, .pitch = 86}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::NONE).DropIf(HoldsAtMost(SUIT_SIZE)).DropIf(Builds(UP_ANY_SUIT_WRAPPED)),
             help_lbl_foundations);
    AddPiles(Row{.count = 2, .x = BySide({.left = 41, .right = 427}), .y = 15, .pitch = 77}, Slot::OUTLINE, Squared(0),
             Cell(), help_lbl_cells);
    AddPiles(Row{.count = 8, .x = 6, .y = 127, .pitch = 77}, Slot::OUTLINE, South(5), TopCardOnly(),
             help_lbl_working_stacks);
  }

  // Four foundation cards and 8 * 6 column cards use up the pack, so the cells, piles 4 and 5,
  // start empty.
  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(FOUNDATIONS), {.up = 1});
    DealEach(deck, Stacks(WORKING), {.up = 6});
  }
};

}  // namespace

BAIZE_GAME(Stalactites)

}  // namespace baize::games
