/*
 * Lays out twelve piles between four corner foundations, then deals one card to the first
 * foundation, which sets the starting rank for all four.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Simplicity: twelve piles built in alternating colours feed the foundations in the corners.
class Simplicity final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,        help_fnd_same_start, help_fnd_then_suit_asc,
      help_gen_wrap_king, help_ws_alt_color_desc,      help_gen_wrap_ace, help_ws_single_move, help_gen_empty_any_card,
      help_stk_turn_1,    help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(525, 453);
    gameHelpText = helpText;
    // The pitches put the foundations at x 9 and 439, y 6 and 339. The working grid fits between
    // them: its six columns span the same 9 to 9 + 5 × 86 = 439, with rows at y 117 and 228.
    foundations = AddPiles(Grid{.count = 4, .columns = 2, .x = 9, .y = 6, .pitchX = 430, .pitchY = 333},
                           Slot::FOUNDATION, SQUARED, SameStartFoundation());
    AddHelpLabel(help_lbl_foundations, foundations.first, foundations.first);
    showsStartRank = true;
    AddWasteAndStock(WasteBeside({BySide({.left = 181, .right = 267}), 6}));
    AddWorkingPiles(Grid{.count = 12, .columns = 6, .x = 9, .y = 117, .pitchX = 86, .pitchY = 111}, SQUARED,
                    SinglesInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  // The opening card has to lie on the first foundation, since that is where ShowStartRank reads
  // the rank.
  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Simplicity)

}  // namespace baize::games
