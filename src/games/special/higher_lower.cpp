/*
 * Deals the thirteen Spades in a line, the first face up and twelve face down, and turns one over
 * for each button press. ClickScore compares the new card with the one in the pile before it, so
 * piles 0 to 12 have to stay consecutive. A wrong guess marks the pile and ends the game as lost.
 * A right one leaves the pile face up and unmarked, which is what FoundationRules counts as
 * finished.
 */
#include "engine/board_texts.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Higher/Lower: guess twelve times in a row whether the next spade is higher or lower.
class HigherLower final : public CardGame {
  static constexpr int FIRST_CARD = 0;
  static constexpr PileGroup GUESSES{1, 12};
  static constexpr int HIGHER_BUTTON = 0;
  static constexpr std::array helpText{help_objective, help_obj_higher_lower, help_rules, help_fnd_higher_lower};

  struct FoundationRules final : CardRules {
    bool IsFinished(CardGame& /*game*/, Pile& stack) override {
      return !stack.TopCard().down && stack.markNum == Mark::NONE;
    }
  };

  void AddButton(Place centre, const BuiltInText& text) {
    ScoreItem& button = AddScoreItem(centre);
    button.score = LangUtils::GetString(text);
    button.isButton = true;
  }

  void AddGameItems() override {
    UpdateReqSize(468, 414);
    gameHelpText = helpText;
    canUndo = false;
    AddPiles(Join({{{198, 6}}, Grid{.count = 12, .columns = 6, .x = 6, .y = 108, .pitchX = 77, .pitchY = 102}}),
             Slot::FOUNDATION, ONE_SPOT, AddRules<FoundationRules>());
    // The order of these two calls matters: the first button gets score number 0, the value
    // ClickScore takes for a guess of higher.
    AddButton({305, 363}, board_texts::HIGHER);
    AddButton({163, 363}, board_texts::LOWER);
  }

  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.suits = 1}; }

  void AddItemContents() override {
    Pile deck = MakeSuits({Suit::SPADE}, 1);
    deck.MoveTop(Stack(FIRST_CARD));
    DealEach(deck, Stacks(GUESSES), {.down = 1});
  }

  ClickResult ClickScore(int scoreNum) override {
    for (Pile& pile : Stacks(GUESSES)) {
      if (!pile.TopCard().down) continue;
      pile.TurnTop(Face::UP);
      const bool isHigher = pile.TopCard().value > Stack(pile.index - 1).TopCard().value;
      // A Nine after a Five makes isHigher true, so number 0 agrees with it, while number 1 does
      // not and loses. One suit has no two equal ranks, so a tie cannot arise.
      if (isHigher != (scoreNum == HIGHER_BUTTON)) {
        pile.markNum = Mark::LOST;
        GameState::SetFinished(Outcome::LOST);
      }
      return ClickResult::CHANGED;
    }
    return ClickResult::NONE;
  }
};

}  // namespace

BAIZE_GAME(HigherLower)

}  // namespace baize::games
