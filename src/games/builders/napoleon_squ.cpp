#include "games/common/thieves_game.h"

namespace baize::games {
namespace {

// Napoleon Square: Forty Thieves on twelve squared piles of four round the foundations.
class NapoleonSqu final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddNapoleonBoard({.working = BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(NapoleonSqu)

}  // namespace baize::games
