/*
 * Deals Frog card by card, because the number of starting Aces depends on the shuffle. The base
 * lays out the board, here with a squared reserve.
 */
#include "games/common/bases/frog_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Frog: the foundations start with only those Aces that turn up while the reserve is dealt, and at least one.
class Frog final : public FrogGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_any_ace_to_king,    help_ws_from_stock,
                                       help_ws_no_move,     help_res_begin_13,           help_res_frog,
                                       help_stk_turn_1_only};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFrogBoard({.reserveY = 189, .reserveSpread = SQUARED, .stockY = 348});
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    Pile& reserve = Stack(RESERVE);
    // The loop ends when the reserve is full and an Ace is out, and the eight Aces in the deck
    // guarantee that it ends.
    for (int aces = 0; aces == 0 || reserve.GetSize() < RESERVE_SIZE;) {
      if (deck.TopCard().value == ACE) {
        deck.MoveTop(Stack(FOUNDATIONS[aces++]));
      } else if (reserve.GetSize() < RESERVE_SIZE) {
        deck.MoveTop(reserve);
      } else {
        // Reached with a full reserve and no Ace yet, so the first Ace ends the loop.
        Deal(deck, Stack(STOCK), {.down = 1});
      }
    }
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Frog)

}  // namespace baize::games
