/*
 * Sets up a two-pack game on the shared thieves board, supplying its own columns and building
 * rule.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Josephine: Forty Thieves in which runs may move.
class Josephine final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,         help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_multi_move,          help_gen_empty_any_seq, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    // Lifting and dropping both ask for a descending suit, so the Nine, Eight and Seven of clubs
    // can go together onto the Ten of clubs or into a space.
    AddFortyThievesBoard(BySide({.left = 190, .right = 12}), Row{.count = 10, .x = 6, .y = 126, .pitch = 86},
                         BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY).SetClick(Click::SHOW));
    SetCompleter<KlondikeCompleter>();
  }

  // Ten columns of four take 40 of the 104 cards.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Josephine)

}  // namespace baize::games
