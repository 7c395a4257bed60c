#include "games/common/bases/klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Whitehead: open Klondike, built in one colour and moved in runs of one suit.
class Whitehead final : public KlondikeGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_whitehead,
      help_ws_multi_move_suit, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKlondikeBoard({.slot = Slot::STOCK}, SpiderPiles().DropIf(Builds({Direction::DOWN, Suits::SAME_COLOR})));
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealStairs(deck, Stacks(WORKING), {.up = 1}, {.up = 1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Whitehead)

}  // namespace baize::games
