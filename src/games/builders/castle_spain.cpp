#include "games/common/open_layout_game.h"

namespace baize::games {
namespace {

// Castles in Spain: Spanish Patience built in alternating colours.
class CastleSpain final : public OpenLayoutGame {
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king,   help_ws_alt_color_desc,      help_ws_single_move,
                                       help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddBakersBoard(BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(CastleSpain)

}  // namespace baize::games
