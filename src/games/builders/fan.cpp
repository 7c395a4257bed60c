#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// Fan: eighteen fans are built down in suit, and only a King may fill a space.
class Fan final : public FanGame {
  static constexpr std::array helpText{help_objective,          help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king,    help_ws_suit_desc,           help_ws_single_move,
                                       help_gen_empty_king_only};

  void AddGameItems() override {
    UpdateReqSize(900, 450);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 290, .y = 6, .pitch = 83});
    AddFans(18, 6, Slot::OUTLINE, BuildSingly(Drop::DESC_SUIT, DropEmpty::KING));
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = FAN_SIZE}); }
};

}  // namespace

BAIZE_GAME(Fan)

}  // namespace baize::games
