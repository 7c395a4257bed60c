/*
 * Checks when a Klondike or Spider game counts as decided, how it is then played out, and which
 * hints are shown. The tests deal a game, replace its piles through Arrange, and either ask for
 * the verdict or start the completion and move the clock on by hand.
 */
#include <algorithm>

#include "engine/klondike_completer.h"
#include "support/game_test.h"

namespace baize {
namespace {

class CompleterTest : public GameTest {
 protected:
  // Four cards are left, and each queen lies on a king of the other colour. The queens must go
  // first, then the kings.
  void ArrangeDecidedKlondike() {
    Deal("Klondik1");
    Arrange({{0, "AC..JC"}, {1, "AD..JD"}, {2, "AH..KH"}, {3, "AS..KS"}, {6, "KC QD"}, {7, "KD QC"}});
  }

  size_t Hints() const {
    return std::ranges::count(Game().Pictures(), CardImageController::Of(Mark::HINT), &PlacedImage::picture);
  }
};

TEST_F(CompleterTest, KnowsADecidedGame) {
  const struct {
    const char* game;
    Position position;
    bool decided;
  } cases[] = {
      {"Klondik1", {{6, "KS QH JC"}, {7, "5D 5C"}}, true},  {"Klondik1", {{6, "5D 9S"}}, false},
      {"Klondik1", {{6, "KS"}, {5, "-2C"}}, false},         {"Klondik1", {{0, "AC"}}, false},
      {"Spider2", {{0, "KS..7S 3H"}, {1, "6S..AS"}}, true}, {"Spider2", {{0, "-KS QS"}}, false},
      {"Spider2", {{0, "KS"}, {10, "QS"}}, false},
  };
  for (const auto& test : cases) {
    Deal(test.game);
    Arrange(test.position);
    EXPECT_EQ(Game().CanAutoComplete(), test.decided) << testing::PrintToString(test.position);
  }
}

TEST_F(CompleterTest, JudgesPilesByTheWayTheFoundationsRun) {
  using enum KlondType;
  const struct {
    KlondType type;
    const char* foundation;
    // The last card is the top one and has to leave first. Foundations that start at 9 and run up
    // go on from king to ace, so in "2H KS" the king does not block the two.
    const char* pile;
    bool decided;
  } cases[] = {
      {ASC_FND, "9C", "2H KS", true},
      {DESC_FND, "KC", "5D 9S", true},
      {DESC_FND, "KC", "9S 5D", false},
      {ASC_OR_DESC_FND, "AC..7C", "9S 8S", true},
      {ASC_OR_DESC_FND, "AC..7C", "9S 7S", false},
      {ASC_OR_DESC_FND, "AC..7C", "2S 6S", true},
      {ASC_OR_DESC_FND, "AC..7C", "2S 7S", false},
      {ASC_OR_DESC_FND, "AC..6C", "9S 8S", false},
  };
  Deal("Klondik1");
  for (const auto& test : cases) {
    Arrange({{0, test.foundation}, {1, "AD..7D"}, {2, "AH..7H"}, {3, "AS..7S"}, {6, test.pile}});
    EXPECT_EQ(KlondikeCompleter(Game(), test.type).CanComplete(), test.decided) << test.foundation << ", " << test.pile;
  }
}

TEST_F(CompleterTest, PlaysOutThePilesInTurnFiveCardsASecond) {
  ArrangeDecidedKlondike();
  screen.StartAutoComplete();
  // At 200 ms a card this is time for two cards, the queens, which leaves the kings.
  headless.Advance(Millis(400));
  EXPECT_EQ(Cards(6) + Cards(7), "KCKD");
  EXPECT_FALSE(Tap(6));
  EXPECT_FALSE(Game().CanUndo());

  screen.SetActive(false);
  // Time enough for 25 cards, yet the count stays at two: an inactive screen halts the completion.
  headless.Advance(Millis(5000));
  EXPECT_EQ(GameState::currSeq, 2);
  screen.SetActive(true);
  headless.Advance(Millis(400));
  EXPECT_EQ(host.wins.size(), 1U);
}

TEST_F(CompleterTest, JoinsSpiderRunsThroughAnEmptyPile) {
  Deal("Spider1");
  // The lower half of the run lies beneath the upper. King to seven must move to an empty pile
  // before six to ace can join it.
  Arrange({{0, "6S..AS KS..7S"}});
  screen.StartAutoComplete();
  headless.Advance(Millis(400));
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(CompleterTest, OnceDeclinedItIsNotOfferedAgain) {
  ArrangeDecidedKlondike();
  screen.SkipAutoComplete();
  // The game is no less decided after this tap, so only the earlier refusal can keep the offer
  // away.
  Tap(6);
  EXPECT_FALSE(Game().CanAutoComplete());
}

TEST_F(CompleterTest, HintsMarkEachMovableGroupUntilTheNextAction) {
  Deal("Klondik1");
  // The lone King could only move to another empty pile, which is no move.
  Arrange({{5, "-5C"}, {6, "9H"}, {7, "-2C 8S 7H"}, {8, "8C"}, {9, "KD"}});
  const auto before = Snapshot();
  screen.Hint();
  EXPECT_EQ(Hints(), 3U);
  // Hints are only pictures on the table; the state of the game must not change.
  EXPECT_EQ(Snapshot(), before);
  Tap(5);
  EXPECT_EQ(Hints(), 0U);
}

}  // namespace
}  // namespace baize
