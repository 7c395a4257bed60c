#include "games/common/open_layout_game.h"

namespace baize::games {
namespace {

// Spanish Patience: Baker's Dozen with the Kings left where they fall and spaces that take any card.
class Spanish final : public OpenLayoutGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddBakersBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Spanish)

}  // namespace baize::games
