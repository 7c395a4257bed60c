// A scene test that begins on a known deal of Klondike, and can go on to win it.
#pragma once

#include "support/scene_test.h"

namespace baize {

class PlaySceneTest : public SceneTest {
 protected:
  // The first foundation, the stock and the first column.
  static constexpr int FOUNDATION = 0;
  static constexpr int STOCK = 5;
  static constexpr int COLUMN = 6;

  void StartKlondike(QSize size = UPRIGHT) {
    Start(size, "klondike");
    app->gameController.StartGame("Klondike", DealKind::PLAY, 1);
    Settle();
  }

  // Leaves so many cards of each suit to play, from the King down, each suit in a column; the others are home.
  void LeaveCardsToPlay(const std::array<int, SUITS.size()>& counts) {
    for (Pile& pile : Game().Stacks()) pile.Clear();
    for (int suit = 0; suit < std::ssize(SUITS); ++suit) {
      for (int rank = ACE; rank <= KING - counts[suit]; ++rank) Stack(FOUNDATION + suit).Add({SUITS[suit], rank});
      for (int rank = KING; rank > KING - counts[suit]; --rank) Stack(COLUMN + suit).Add({SUITS[suit], rank});
    }
    for (Pile& pile : Game().Stacks()) pile.UpdateCardImages();
  }

  // With a tap on the last card.
  void Win() {
    LeaveCardsToPlay({1, 0, 0, 0});
    Click(TopOf(Stack(COLUMN)));
    Settle();
  }

  Pile& Stack(int index) const { return Game().Stack(index); }
};

}  // namespace baize
