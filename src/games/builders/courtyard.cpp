#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Courtyard: runs move in suit between twelve piles, and only the waste or the stock fills a space.
class Courtyard final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,       help_obj_all_to_foundations, help_obj_2pack,     help_rules,
      help_fnd_ace_to_king, help_ws_suit_desc,           help_ws_multi_move, help_gen_empty_auto_from_stk_only,
      help_stk_turn_1,      help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddLimitedBoard({.working = BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::NONE)});
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Courtyard)

}  // namespace baize::games
