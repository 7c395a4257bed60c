#include "games/common/open_layout_game.h"

namespace baize::games {
namespace {

// Baker's Dozen: thirteen piles of four with the Kings at the bottom, built in any suit; a space stays empty.
class Bakers final : public OpenLayoutGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_rules,         help_fnd_ace_to_king,
      help_ws_any_desc, help_ws_single_move,         help_gen_empty_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddBakersBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    ScatterKings(Stacks(working));
    FillUpTo(MakeDeck(ACE, QUEEN), Stacks(working), 4);
  }
};

}  // namespace

BAIZE_GAME(Bakers)

}  // namespace baize::games
