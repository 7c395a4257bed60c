// Games that are won by reaching a number of points, and lost when they end with fewer.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class PointsGame : public CardGame {
 protected:
  // For the piles that hold back the win until the points are there.
  class WinRules : public CardRules {
   public:
    bool IsFinished(CardGame& game, Pile& /*stack*/) override { return static_cast<PointsGame&>(game).haveWon; }
  };

  explicit PointsGame(int winScore) : winScore(winScore) {}

  static void ShowPoints(ScoreItem& item, int points);
  // The total is the last of the score labels.
  void ShowTotal(int total);
  // Ends the game, one way or the other.
  void Settle(int total);

 private:
  int winScore;
  bool haveWon = false;
};

// The cards of the stock are laid one by one into a square, whose rows and columns are then scored as hands.
class ScoreSquareGame : public PointsGame {
 protected:
  struct Rules {
    int side;
    int winScore;
    bool needsStarter;  // one more card is turned when the square is full
  };
  struct Surround {
    int columnScoresY;
    Place waste;
    Place stock;
    Place total;
  };

  explicit ScoreSquareGame(const Rules& rules) : PointsGame(rules.winScore), rules(rules) {}

  void AddSquareBoard(const Surround& surround);
  void AddItemContents() override;
  void PostAction(GameAction action) override;
  // Of the line of the spaces `first`, `first + step` and so on.
  virtual int CalcScoreValue(int first, int step) const = 0;

  int Waste() const { return rules.side * rules.side; }

 private:
  int StockIndex() const { return Waste() + 1; }
  void CalculateScores();

  Rules rules;
};

}  // namespace baize::games
