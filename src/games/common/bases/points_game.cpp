/*
 * Shows points, settles games that are won by them, and runs the square that is filled from a
 * stock. Once no space of the square is empty, PostAction has its rows and columns scored by the
 * game's CalcScoreValue, and the total decides the result.
 */
#include "games/common/bases/points_game.h"

#include <string>

#include "engine/board_texts.h"
#include "games/common/game.h"

namespace baize::games {

void PointsGame::ShowPoints(ScoreItem& item, int points) {
  item.score = std::to_string(points);
  item.visible = true;
}

void PointsGame::ShowTotal(int total) {
  ShowPoints(scoreItems.back(), total);
  // ShowPoints is called for making the label visible; its bare number is replaced here by the
  // worded total.
  scoreItems.back().score = LangUtils::GetString(board_texts::TOTAL, total);
}

void PointsGame::Settle(int total) {
  haveWon = total >= winScore;
  scoreItems.back().highlight = !haveWon;
  // A win comes about through the piles that ask WinRules, but a loss has to be declared here, and
  // only while the game is still open.
  if (!haveWon && !GameState::finished) GameState::SetFinished(Outcome::LOST);
}

void ScoreSquareGame::AddSquareBoard(const Surround& surround) {
  const int side = rules.side;
  const int left = ByShape({.portrait = 6, .landscape = BySide({.left = 178, .right = 6})});
  AddPiles(Grid{.count = side * side, .columns = side, .x = left, .y = 6, .pitchX = 77, .pitchY = 102},
           Slot::FOUNDATION, ONE_SPOT,
           AddRules<WinRules>(RuleSettings().SetDrop(Drop::NONE, DropEmpty::ANY).SetFinishNum(1)),
           help_lbl_working_spaces_v);
  // The waste and stock count as finished whatever they hold, so leftover cards do not hold back
  // the win.
  AddStack(surround.waste, Slot::OUTLINE, Squared(0), TopCardOnly().AlwaysFinished());
  AddStack(surround.stock, Slot::STOCK, SQUARED, Stock(Click::DEAL1_ONLY, Waste()).AlwaysFinished());
  AddHelpLabel(help_lbl_stock, Waste(), StockIndex());

  const Column rowScores{.count = side, .x = left + 38 + 77 * side, .y = 57, .pitch = 102};
  const Row columnScores{.count = side, .x = left + 38, .y = surround.columnScoresY, .pitch = 77};
  // CalculateScores finds the labels by this order: with a side of 5, the rows are 0 to 4, the
  // columns 5 to 9 and the total 10.
  for (const Place place : Join({rowScores, columnScores, Places{surround.total}})) {
    AddScoreItem(place, Visibility::HIDDEN);
  }
}

void ScoreSquareGame::AddItemContents() { DealRest(MakeDeck(), Stack(StockIndex())); }

void ScoreSquareGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  const bool full = Stacks({0, Waste() - 1}).CountEmpty() == 0;
  // The refill comes before the scoring, so that a starter is already turned when the hands are
  // counted.
  if (action == GameAction::MOVE && (!full || rules.needsStarter)) RefillSpaces(*this, Waste(), {StockIndex()});
  if (full) CalculateScores();
}

void ScoreSquareGame::CalculateScores() {
  const int side = rules.side;
  int total = 0;
  for (int i = 0; i < side; ++i) {
    // With a side of 5, row 2 covers spaces 10 to 14, and column 2 covers 2, 7, 12, 17 and 22.
    const int row = CalcScoreValue(side * i, 1);
    const int column = CalcScoreValue(i, side);
    ShowPoints(scoreItems[i], row);
    ShowPoints(scoreItems[side + i], column);
    total += row + column;
  }
  ShowTotal(total);
  Settle(total);
}

}  // namespace baize::games
