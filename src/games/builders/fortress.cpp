#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// Fortress: the whole pack lies in ten columns that are built up or down in suit.
class Fortress final : public OpenLayoutGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_suit_adj,
      help_ws_single_move, help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFoundations(OverTenColumns());
    AddTenColumns({.portrait = 9, .landscape = 6}, BuildSingly(Drop::ADJ_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealFortress(); }
};

}  // namespace

BAIZE_GAME(Fortress)

}  // namespace baize::games
