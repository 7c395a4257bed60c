/*
 * This game supplies the settings, the layout and the value of a hand, and leaves the play to its
 * base class. CalcScoreValue is given one line of the square at a time and turns its five cards
 * into points.
 */
#include "games/common/bases/points_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"

namespace baize::games {
namespace {

// Poker Squares: lay 25 cards so that the five rows and five columns make good poker hands.
class PokerSquares final : public ScoreSquareGame {
 public:
  PokerSquares() : ScoreSquareGame({.side = SIDE, .winScore = 100, .needsStarter = false}) {}

 private:
  // It is also a template argument of HandAt, so it has to be a compile-time constant.
  static constexpr int SIDE = 5;
  static constexpr std::array helpText{help_objective,           help_obj_poker_squares,   help_rules,
                                       help_fnd_poker_squares,   help_fnd_poker_squares_2, help_scores,
                                       help_scr_poker_squares,   help_scr_poker_squares_2, help_scr_poker_squares_3,
                                       help_scr_poker_squares_4, help_scr_poker_squares_5, help_scr_poker_squares_6,
                                       help_scr_poker_squares_7, help_scr_poker_squares_8, help_scr_poker_squares_9};

  void AddGameItems() override {
    // Stock, waste and total lie below the square in portrait and beside it in landscape. Portrait
    // is therefore 112 taller and landscape 172 wider.
    UpdateReqSize(ByShape({.portrait = 468, .landscape = 640}), ByShape({.portrait = 696, .landscape = 584}));
    gameHelpText = helpText;
    AddSquareBoard(ByShape<Surround>({
        .portrait = {.columnScoresY = 550,
                     .waste = {BySide({.left = 129, .right = 220}), 593},
                     .stock = {BySide({.left = 42, .right = 307}), 584},
                     .total = {BySide({.left = 307, .right = 113}), 641}},
        .landscape = {.columnScoresY = 550,
                      .waste = {BySide({.left = 92, .right = 474}), 252},
                      .stock = {BySide({.left = 6, .right = 554}), 243},
                      .total = {BySide({.left = 77, .right = 554}), 150}},
    }));
  }

  // `first` and `step` describe a row or a column alike: from 5 in steps of 1 the piles are 5 to
  // 9, and from 2 in steps of 5 they are 2, 7, 12, 17 and 22.
  int CalcScoreValue(int first, int step) const override { return PokerValue(HandAt<SIDE>(Stacks(), first, step)); }
};

}  // namespace

BAIZE_GAME(PokerSquares)

}  // namespace baize::games
