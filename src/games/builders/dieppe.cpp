/*
 * Lays the eight Aces out first, then deals the remaining cards one by one, asking FoundationFor
 * about each before it may go to a working pile. The rest become the stock, and from then on play
 * follows the rules given to the board.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Dieppe: runs move in any suit, and the deal itself plays every card that fits a foundation.
class Dieppe final : public ThievesGame {
  static constexpr int ROWS = 3;
  static constexpr std::array helpText{
      help_objective,  help_obj_all_to_foundations, help_obj_2pack,   help_rules,         help_fnd_ace_to_king,
      help_ws_dieppe,  help_stk_immediate_fnd,      help_ws_any_desc, help_ws_multi_move, help_gen_empty_any_seq,
      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddDieppeBoard({.foundation = Foundation(), .working = BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    using enum Suit;
    StartWithSuits(Stacks(foundations), ACE, {HEART, HEART, SPADE, SPADE, DIAMOND, DIAMOND, CLUB, CLUB});
    Pile deck = MakePacksWithoutAces();
    // Only cards that reach a working pile advance the count, so a card sent to a foundation
    // leaves no gap in the rows.
    for (int dealt = 0; dealt < ROWS * working.Count() && !deck.IsEmpty();) {
      Pile* foundation = FoundationFor(deck.TopCard());
      deck.MoveTop(foundation ? *foundation : Stack(working[dealt++ % working.Count()]));
    }
    DealRest(deck, Stack(stock));
  }

  // Returns the first foundation one rank below the card in its suit, or null. The second Two of
  // Hearts passes over the pile that took the first and finds the other Ace.
  Pile* FoundationFor(Card card) const {
    for (Pile& pile : Stacks(foundations)) {
      if (Sequence{Direction::UP, Suits::SAME}.Follows(card, pile.TopCard())) return &pile;
    }
    return nullptr;
  }
};

}  // namespace

BAIZE_GAME(Dieppe)

}  // namespace baize::games
