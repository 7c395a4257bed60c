/*
 * ScoreSquareGame is given the side, the winning score and the places of its parts, while
 * CalcScoreValue supplies the worth of one line. The starter is read from the waste, so every line
 * is valued with the same fifth card.
 */
#include "games/common/bases/points_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"

namespace baize::games {
namespace {

// Cribbage Square: lay 16 cards so that the rows and columns make good cribbage hands with the card that comes next.
class CribbageSquare final : public ScoreSquareGame {
 public:
  CribbageSquare() : ScoreSquareGame({.side = SIDE, .winScore = 61, .needsStarter = true}) {}

 private:
  static constexpr int SIDE = 4;
  static constexpr std::array helpText{help_objective,           help_obj_cribbage_square,   help_rules,
                                       help_fnd_cribbage_square, help_fnd_cribbage_square_2, help_scores,
                                       help_scr_cribbage,        help_scr_cribbage_2,        help_scr_cribbage_3,
                                       help_scr_cribbage_4,      help_scr_cribbage_5};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 391, .landscape = 563}), ByShape({.portrait = 594, .landscape = 482}));
    gameHelpText = helpText;
    // The column scores stay at the same height in both shapes. In portrait the waste, stock and
    // total lie below them, hence the greater height. In landscape they lie beside the square,
    // hence the greater width.
    AddSquareBoard(ByShape<Surround>({
        .portrait = {.columnScoresY = 442,
                     .waste = {BySide({.left = 129, .right = 181}), 491},
                     .stock = {BySide({.left = 42, .right = 268}), 482},
                     .total = {BySide({.left = 307, .right = 75}), 539}},
        .landscape = {.columnScoresY = 442,
                      .waste = {BySide({.left = 92, .right = 397}), 249},
                      .stock = {BySide({.left = 6, .right = 477}), 240},
                      .total = {BySide({.left = 77, .right = 477}), 102}},
    }));
  }

  // A line is given by its first pile and the distance to the next: first 1 with step 4 means
  // piles 1, 5, 9 and 13, a column of the square.
  int CalcScoreValue(int first, int step) const override {
    return CribbageValue(HandAt<SIDE>(Stacks(), first, step), Stack(Waste()).TopCard());
  }
};

}  // namespace

BAIZE_GAME(CribbageSquare)

}  // namespace baize::games
