/*
 * Sets up a one-pack game with no stock on the shared King Albert board, passing it a smaller
 * reserve and dealing columns of uneven length.
 */
#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// Raglan: King Albert with the Aces already on the foundations and six reserve cards.
class Raglan final : public OpenLayoutGame {
  static constexpr int RESERVE_CARDS = 6;
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,       help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_res_begin_6, help_res_move_fnd_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKingAlbertBoard(RESERVE_CARDS);
    AddHelpLabel(help_lbl_working_stacks, working.first, working.last);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithRank(Stacks(foundations), ACE);
    Pile deck = MakeDeck(TWO, KING);
    DealEach(deck, Stacks(reserve), {.up = 1});
    // Without the Aces there are 48 cards, and six go to the reserve. The counts add up to the
    // other 42, so the deck comes out even; a new reserve size would need new counts.
    DealCounts(deck, Stacks(working), {7, 7, 7, 6, 5, 4, 3, 2, 1});
  }
};

}  // namespace

BAIZE_GAME(Raglan)

}  // namespace baize::games
