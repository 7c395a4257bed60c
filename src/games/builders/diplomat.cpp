#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Diplomat: Forty Thieves on eight piles that are built in any suit.
class Diplomat final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_any_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddDiplomatBoard({.working = BuildSingly(Drop::DESC_ANY, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Diplomat)

}  // namespace baize::games
