/*
 * Each deal takes three clicks on the stock: for the first fan, the second fan and the starter.
 * Clicks on a fan send two of its cards to the crib, after which KeepHand moves the other four to
 * a hand, so that the stock may be clicked again. When the starter is out, PostAction scores the
 * crib and both hands, and the next click on the stock clears the table. No step counter is kept:
 * which fans, hands and starter are empty tells what comes next.
 */
#include "games/common/bases/points_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"

namespace baize::games {
namespace {

// Cribbage Solitaire: in each of four deals, give two cards of each hand to the crib, and score all three.
class CribbageSol final : public PointsGame {
 public:
  CribbageSol() : PointsGame(WIN_SCORE) {}

 private:
  static constexpr PileGroup CRIB{0, 3};
  static constexpr PileGroup FIRST_HAND{4, 7};
  static constexpr PileGroup SECOND_HAND{8, 11};
  static constexpr PileGroup FIRST_FAN{12, 17};
  static constexpr PileGroup SECOND_FAN{18, 23};
  static constexpr PileGroup FANS{FIRST_FAN.first, SECOND_FAN.last};
  static constexpr int STARTER = 24;
  static constexpr int STOCK = 25;
  // In the order of their score labels, which that of a Jack as the starter and the total follow.
  static constexpr std::array HANDS{CRIB, FIRST_HAND, SECOND_HAND};
  static constexpr int HEELS_LABEL = 3;
  static constexpr int HEELS_POINTS = 2;
  // Two fans of six and a starter. Four such deals use up the pack exactly, which lets an empty
  // stock mark the end of the game.
  static constexpr int CARDS_PER_DEAL = 13;
  static constexpr int WIN_SCORE = 101;
  static constexpr std::array helpText{help_objective,
                                       help_obj_cribbage_sol,
                                       help_rules,
                                       help_fnd_cribbage_sol,
                                       help_fnd_cribbage_sol_a,
                                       help_fnd_cribbage_sol_2,
                                       help_fnd_cribbage_sol_a,
                                       help_fnd_cribbage_sol_3,
                                       help_fnd_cribbage_sol_4,
                                       help_scores,
                                       help_scr_cribbage,
                                       help_scr_cribbage_2,
                                       help_scr_cribbage_3,
                                       help_scr_cribbage_4,
                                       help_scr_cribbage_5,
                                       help_scr_cribbage_6};

  struct WorkingRules final : WinRules {
    // The card goes to the first free crib space, so the first fan fills spaces 0 and 1 and the
    // second 2 and 3. A click with the crib full does nothing.
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      const PileRange crib = game.Stacks(CRIB);
      const auto place = std::ranges::find_if(crib, &Pile::IsEmpty);
      if (stack.IsEmpty() || place == crib.end()) return ClickResult::NONE;
      stack.MoveTop(*place);
      // Spaces 1 and 3 take the second card given from a fan, so its remaining four are now the
      // hand.
      if ((*place).index == CRIB[1] || (*place).index == CRIB[3]) KeepHand(game);
      return ClickResult::CHANGED;
    }

    static void KeepHand(const Board& board) {
      // The first hand is still empty only while the first fan is being played, so this picks the
      // hand that belongs to the fan on the table.
      const PileGroup hand = board.Stack(FIRST_HAND.first).IsEmpty() ? FIRST_HAND : SECOND_HAND;
      int next = hand.first;
      // Both fans are searched, but one of them is empty at this point. Gaps left by the crib
      // cards are skipped, which closes the hand up in its old order.
      for (Pile& pile : board.Stacks(FANS)) {
        if (!pile.IsEmpty() && next <= hand.last) pile.MoveTop(board.Stack(next++));
      }
    }
  };

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      // While a fan still has cards, its two crib cards have not been chosen and nothing more may
      // be dealt.
      if (stack.IsEmpty() || !game.Stacks(FANS).AllEmpty()) return ClickResult::NONE;
      // A starter on the table means that the deal has been scored. The clearing must come before
      // NextToDeal, which finds the first hand empty and so begins a new deal.
      if (!game.Stack(STARTER).IsEmpty()) {
        for (Pile& pile : game.Stacks({CRIB.first, STARTER})) pile.Delete(1);
      }
      DealEach(stack, game.Stacks(NextToDeal(game)), {.up = 1});
      return ClickResult::CHANGED;
    }

    // In the first deal the stock goes from 52 to 46, 40 and 39 cards as this returns the first
    // fan, the second fan and the starter in turn.
    static PileGroup NextToDeal(const Board& board) {
      if (board.Stack(FIRST_HAND.first).IsEmpty()) return FIRST_FAN;
      return board.Stack(SECOND_HAND.first).IsEmpty() ? SECOND_FAN : STARTER;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(683, 432);
    gameHelpText = helpText;
    CardRules& oneCard = AddRules(RuleSettings().SetFinishNum(1));
    AddPiles(Row{.count = 4, .x = 186, .y = 6, .pitch = 80}, Slot::OUTLINE, ONE_SPOT, oneCard, help_lbl_crib);
    AddPiles(Row{.count = 4, .x = 6, .y = 246, .pitch = 80}, Slot::ABSENT, ONE_SPOT, oneCard, help_lbl_hand);
    AddPiles(Row{.count = 4, .x = 366, .y = 246, .pitch = 80}, Slot::ABSENT, ONE_SPOT, oneCard, help_lbl_hand);
    // Each fan starts at the same point as its hand. They can share the ground because a hand is
    // filled only when its fan is cleared.
    AddPiles(Join({Row{.count = 6, .x = 6, .y = 246, .pitch = 48}, Row{.count = 6, .x = 366, .y = 246, .pitch = 48}}),
             Slot::BLANK, ONE_SPOT, AddRules<WorkingRules>());
    AddStack({BySide({.left = 92, .right = 517}), 45}, Slot::OUTLINE, Squared(0), oneCard);
    AddStack({BySide({.left = 6, .right = 597}), 36}, Slot::STOCK, SQUARED, AddRules<StockRules>());
    AddHelpLabel(help_lbl_stock, STARTER, STOCK);
    // The order matters: the first three match HANDS, the fourth is HEELS_LABEL, and the total
    // must stay last because it is reached through back().
    const Places labels{{341, 150},
                        {161, 390},
                        {521, 390},
                        {BySide({.left = 127, .right = 553}), 192},
                        {BySide({.left = 597, .right = 77}), 102}};
    for (const Place place : labels) AddScoreItem(place, Visibility::HIDDEN);
  }

  void AddItemContents() override { DealRest(MakeDeck(), Stack(STOCK)); }

  // The running total is kept in the stock's points, so that undo and resume bring it back.
  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (action == GameAction::LOAD) return;
    Pile& stock = Stack(STOCK);
    if (const Card starter = Stack(STARTER).TopCard()) {
      const int points = CalculateScores(starter);
      // The starter lies on the table for just one click's PostAction, so each deal is added once.
      // Other actions show the scores again without adding them.
      if (action == GameAction::MOVE || action == GameAction::CLICK) stock.points += points;
    } else {
      for (int label = 0; label <= HEELS_LABEL; ++label) scoreItems[label].visible = false;
    }
    // Hidden first and shown again below, so that the total also disappears when an undo goes back
    // into the first deal.
    scoreItems.back().visible = false;
    // The limit is 39 cards, the size of the stock once the first starter is out, so the total
    // first appears with the first scores.
    if (stock.GetSize() <= PACK_SIZE - CARDS_PER_DEAL) ShowTotal(stock.points);
    if (stock.IsEmpty()) Settle(stock.points);
  }

  // Shows each score on its label as it adds it up, so it is also what brings the labels back
  // after an undo.
  int CalculateScores(Card starter) {
    int sum = 0;
    for (size_t i = 0; i < HANDS.size(); ++i) {
      const int points = CribbageValue(HandAt<CRIB.Count()>(Stacks(), HANDS[i].first), starter);
      ShowPoints(scoreItems[i], points);
      sum += points;
    }
    // With hands worth 4, 6 and 8, a Jack as the starter makes the result 20 instead of 18.
    if (starter.value != JACK) return sum;
    ShowPoints(scoreItems[HEELS_LABEL], HEELS_POINTS);
    return sum + HEELS_POINTS;
  }
};

}  // namespace

BAIZE_GAME(CribbageSol)

}  // namespace baize::games
