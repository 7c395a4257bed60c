/*
 * The Queen of hearts opens the line, the King closes it, and the other fifty cards are shuffled
 * between them. RunToRemove judges two chosen ends and returns only the cards between them, so the
 * ends themselves stay.
 */
#include "games/common/bases/line_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Royal Marriage: bring the Queen and King of hearts together, removing what lies between cards of one suit or rank.
class RoyalMarr final : public RunRemovalGame {
  static constexpr Card BRIDE{Suit::HEART, QUEEN};
  static constexpr Card GROOM{Suit::HEART, KING};
  static constexpr int CARDS_LEFT = 2;
  static constexpr int LONGEST_RUN = 2;
  static constexpr std::array helpText{help_objective, help_obj_royal_marr, help_rules, help_ws_royal_marr,
                                       help_ws_row_wrap};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddRunBoard(CARDS_LEFT);
  }

  void AddItemContents() override {
    Pile deck;
    for (int rank = ACE; rank <= KING; ++rank) {
      for (const Suit suit : SUITS) {
        // The couple is added separately, so a copy in the shuffled pack would be a duplicate.
        if (const Card card{suit, rank}; card != BRIDE && card != GROOM) deck.Add(card);
      }
    }
    deck.Shuffle();
    Stack(LINE.first).Add(BRIDE);
    DealEach(deck, Stacks({LINE.first + 1, LINE.last - 1}), {.up = 1});
    Stack(LINE.last).Add(GROOM);
  }

  std::optional<PileGroup> RunToRemove(PileGroup ends) const override {
    const Card left = Stack(ends.first).TopCard();
    const Card right = Stack(ends.last).TopCard();
    // Ends 10 and 13 give 11 to 12, two cards that may go. Neighbours 10 and 11 give 11 to 10, a
    // count of zero, which is refused below.
    const PileGroup between{ends.first + 1, ends.last - 1};
    if (left.suit != right.suit && left.value != right.value) return std::nullopt;
    if (between.Count() < 1 || between.Count() > LONGEST_RUN) return std::nullopt;
    return between;
  }
};

}  // namespace

BAIZE_GAME(RoyalMarr)

}  // namespace baize::games
