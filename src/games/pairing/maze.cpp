#include "games/common/bases/gaps_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Maze: through six gaps, sort one endless line of cards into the four suits, each from Ace to Queen.
class Maze final : public CardGame {
  static constexpr int SPACES = 54;
  // The first two rows are dealt one card short.
  static constexpr std::array DEALT{PileGroup{0, 7}, PileGroup{9, 16}, PileGroup{18, 53}};
  static constexpr Sequence IN_SUIT{Direction::UP, Suits::SAME};
  static constexpr std::array helpText{help_objective, help_obj_maze,    help_obj_no_kings, help_rules,
                                       help_ws_maze,   help_ws_row_wrap, help_ws_maze_2};

  static bool Follows(Card card, Card before) {
    return IN_SUIT.Follows(card, before) || (card.value == ACE && before.value == QUEEN);
  }

  struct FoundationRules final : CardRules {
    bool CanDropEmpty(CardGame& game, Pile& /*source*/, Pile& drag, Pile& target) override {
      const Card before = game.Stack((target.index + SPACES - 1) % SPACES).TopCard();
      const Card after = game.Stack((target.index + 1) % SPACES).TopCard();
      return Follows(drag.BottomCard(), before) || IN_SUIT.Follows(after, drag.BottomCard());
    }

    // The first space answers for the whole line.
    bool IsFinished(CardGame& game, Pile& stack) override {
      if (stack.index > 0) return true;
      // As if after a Queen, the line must open with an Ace.
      Card before{.value = QUEEN};
      for (const Pile& space : game.Stacks()) {
        if (space.IsEmpty()) continue;
        if (!Follows(space.TopCard(), before)) return false;
        before = space.TopCard();
      }
      return true;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(699, 618);
    gameHelpText = helpText;
    AddPiles(Grid{.count = SPACES, .columns = 9, .x = 6, .y = 6, .pitchX = 77, .pitchY = 102}, Slot::FOUNDATION,
             Squared(0), AddRules<FoundationRules>(GapSpace()), help_lbl_working_spaces_v);
  }

  // The Kings leave the game as they are dealt, and leave the gaps.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.without = KING}; }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    for (const PileGroup spaces : DEALT) DealAroundGaps(deck, Stacks(spaces), KING);
  }
};

}  // namespace

BAIZE_GAME(Maze)

}  // namespace baize::games
