#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// King Albert: nine open columns built in alternating colours one card at a time, and seven reserve cards.
class KingAlbert final : public OpenLayoutGame {
  static constexpr int RESERVE_CARDS = 7;
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,       help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_res_begin_7, help_res_move_fnd_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKingAlbertBoard(RESERVE_CARDS);
    AddHelpLabel(help_lbl_working_stacks, working.first, working[7]);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(reserve), {.up = 1});
    DealStairs(deck, Stacks(working), {.up = 1}, {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(KingAlbert)

}  // namespace baize::games
