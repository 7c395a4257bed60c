#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Forty and Eight: Forty Thieves on eight piles of five, with one redeal.
class FortyEight final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddDiplomatBoard({.working = BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY), .redeals = 1});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeMergedPacks(), {.eachWorking = 5}); }
};

}  // namespace

BAIZE_GAME(FortyEight)

}  // namespace baize::games
