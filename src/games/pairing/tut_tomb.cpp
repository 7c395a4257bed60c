#include "games/common/bases/pyramid_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Tut's Tomb: Pyramid with the King of spades at the apex, and a stock that turns three cards and redeals for ever.
class TutTomb final : public PyramidGame {
  static constexpr int GOAL = 13;
  static constexpr Card TUT{Suit::SPADE, KING};
  static constexpr std::array helpText{help_objective,        help_obj_pyramid,      help_rules,
                                       help_mch_pair_13,      help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_mch_covered_pair, help_stk_turn_3,       help_stk_redeal_many};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddPyramidBoard(AddMatcher(GOAL), Click::DEAL3, ToClear::PYRAMID_ONLY);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    for (int next = PYRAMID[1]; !deck.IsEmpty();) {
      if (deck.TopCard().IsTwinOf(TUT)) {
        deck.MoveTop(Stack(PYRAMID.first));
      } else if (next <= PYRAMID.last) {
        deck.MoveTop(Stack(next++));
      } else {
        Deal(deck, Stack(STOCK), {.down = 1});
      }
    }
  }
};

}  // namespace

BAIZE_GAME(TutTomb)

}  // namespace baize::games
