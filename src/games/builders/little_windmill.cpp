#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Little Windmill: five piles in a cross feed four Ace foundations, of which the deal starts one.
class LittleWindmill final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddCrossBoard({.foundation = Foundation(), .working = BuildSingly(Drop::DESC_ANY, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    const Pile otherAces = StartWithShuffledAces(Stacks(foundations.first));
    DealOut(ShuffleTogether({otherAces, MakeDeck(TWO, KING)}), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(LittleWindmill)

}  // namespace baize::games
