#include "games/common/thieves_game.h"

namespace baize::games {
namespace {

// Forty Thieves: ten open piles of four are built down in suit, one card at a time, in one pass through the stock.
class FortyThiev final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFortyThievesBoard(BySide({.left = 190, .right = 6}), Row{.count = 10, .x = 6, .y = 126, .pitch = 86},
                         BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(FortyThiev)

}  // namespace baize::games
