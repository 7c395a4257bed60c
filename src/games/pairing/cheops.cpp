/*
 * Plays a pyramid game whose pairs are judged by closeness of rank in place of a total. The base
 * class lays out the board, and the redeals are limited after each action.
 */
#include <cstdlib>

#include "games/common/bases/pyramid_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Cheops: clear the pyramid and the stock in pairs of equal or neighbouring rank.
class Cheops final : public PyramidGame {
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{
      help_objective,  help_obj_cheops,       help_rules, help_mch_pair_adj, help_mch_covered_pair,
      help_stk_turn_1, help_stk_redeal_twice, help_hint,  help_hint_cheops};

  // A Seven goes with a Six, Seven or Eight. Ranks do not wrap: Ace and King are twelve apart.
  static bool AreClose(Card card, Card other) { return std::abs(card.value - other.value) <= 1; }

  void AddGameItems() override {
    gameHelpText = helpText;
    AddPyramidBoard(AddMatcher<PairMatcher>(AreClose), Click::DEAL1, ToClear::EVERY_PILE);
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Cheops)

}  // namespace baize::games
