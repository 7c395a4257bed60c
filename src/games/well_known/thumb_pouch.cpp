#include "games/common/bases/klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Thumb and Pouch: Klondike in which a card goes on any suit but its own.
class ThumbPouch final : public KlondikeGame {
  static constexpr Sequence BUILDING{Direction::DOWN, Suits::OTHER};
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_chg_suit_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_many};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKlondikeBoard({.slot = Slot::REDEAL},
                     YukonPiles(Drop::ANY, DropEmpty::ANY).TakeIf(IsRun(BUILDING)).DropIf(Builds(BUILDING)));
  }
};

}  // namespace

BAIZE_GAME(ThumbPouch)

}  // namespace baize::games
