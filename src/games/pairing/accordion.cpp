#include "games/common/bases/line_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Accordion: fold the line down to one card, laying a card on its suit or rank one or three places to the left.
class Accordion final : public LineGame {
  static constexpr int CARDS_LEFT = 1;
  static constexpr std::array helpText{help_objective,     help_obj_remove_all_but_1, help_rules,
                                       help_ws_accordion,  help_ws_row_wrap,          help_hint,
                                       help_hint_rid_suits};

  static bool Folds(const DropAttempt& drop) {
    const int distance = drop.source.index - drop.target.index;
    return (distance == 1 || distance == 3) && (drop.card.suit == drop.top.suit || drop.card.value == drop.top.value);
  }

  void AddGameItems() override {
    gameHelpText = helpText;
    AddLineBoard(BuildSingly(Drop::ANY, DropEmpty::NONE).DropIf(Folds), CARDS_LEFT);
  }

  // Covered cards leave the game, and the line closes up.
  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    for (Pile& space : Stacks({LINE.first, LINE.last - 1})) {
      if (space.GetSize() > 1) {
        const Card top = space.TopCard();
        space.Delete(space.GetSize());
        space.Add(top);
      } else if (space.IsEmpty()) {
        Pile& next = Stack(space.index + 1);
        if (next.GetSize() != 1) break;
        next.MoveTop(space);
      }
    }
  }
};

}  // namespace

BAIZE_GAME(Accordion)

}  // namespace baize::games
