#include "games/common/thieves_game.h"

namespace baize::games {
namespace {

// Limited: Forty Thieves on twelve piles of three.
class Limited final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddLimitedBoard({.working = BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 3}); }
};

}  // namespace

BAIZE_GAME(Limited)

}  // namespace baize::games
