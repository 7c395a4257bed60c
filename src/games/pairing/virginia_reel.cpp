/*
 * Runs a two-pack game in which 24 row piles grow to four cards each, helped by eight reserve
 * piles that the stock deals onto. Accepts judges a drop on a row pile, and either builds on a
 * correct pile or lets two starters change places. That swap takes two steps: Accepts only notes
 * the piles, and PostAction moves the second card once the first has landed.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Virginia Reel: three rows are built in suit by threes, from Twos, Threes and Fours, once these lie in the right row.
class VirginiaReel final : public CardGame {
  static constexpr PileGroup ROWS{0, 23};
  static constexpr PileGroup RESERVE{24, 31};
  static constexpr int STOCK = 32;
  static constexpr int COLUMNS = 8;
  static constexpr int RUN_SIZE = 4;
  static constexpr Sequence BY_THREES{Direction::UP, Suits::SAME, Wrap::NO, 3};
  // The first card of each row.
  static constexpr std::array STARTERS{Card{Suit::CLUB, TWO}, Card{Suit::DIAMOND, THREE}, Card{Suit::HEART, FOUR}};
  static constexpr std::array helpText{
      help_objective,           help_obj_all_to_foundations, help_obj_2pack,           help_rules,
      help_fnd_virginia_reel,   help_fnd_virginia_reel_2,    help_fnd_virginia_reel_3, help_fnd_virginia_reel_4,
      help_fnd_virginia_reel_5, help_fnd_virginia_reel_6,    help_res_begin_1s,        help_res_move_fnd,
      help_stk_deal_res};

  // Aces have no place in the rows, and leave at a touch.
  struct FoundationRules final : CardRules {
    ClickResult DoClick(CardGame& /*game*/, Pile& stack, int /*pos*/, int /*num*/) override {
      // Rows and reserve share these rules, so an Ace can leave from either. Without the eight
      // Aces, 96 cards remain, just enough for 24 piles of four.
      if (stack.TopCard().value != ACE) return ClickResult::NONE;
      stack.Delete(1);
      return ClickResult::CHANGED;
    }
  };

  // Meaningful for row piles only, which are numbered eight to a row: pile 17 gives 17 / 8 = 2 and
  // so starts with a Four.
  static int StartRank(const Pile& pile) { return TWO + pile.index / COLUMNS; }
  static bool CorrectStack(const Pile& pile) {
    return pile.BottomCard().value == StartRank(pile) && BY_THREES.IsRun(pile.Cards());
  }

  // Notes a swap for PostAction, which tells by the two piles whether the card was really dropped there.
  bool Accepts(const DropAttempt& drop) {
    const bool starts = drop.card.value == StartRank(drop.target);
    if (drop.target.IsEmpty()) return starts;
    if (!starts || drop.target.GetSize() > 1) {
      return CorrectStack(drop.target) && BY_THREES.Follows(drop.card, drop.top);
    }
    // The swap has to put both cards right: a Two dropped on a Three in the first row is taken
    // only if it comes from the second row.
    if (!ROWS.Contains(drop.source) || drop.top.value != StartRank(drop.source)) return false;
    swapFrom = &drop.target;
    swapTo = &drop.source;
    return true;
  }

  void AddGameItems() override {
    UpdateReqSize(771, 438);
    gameHelpText = helpText;
    const int left = BySide({.left = 104, .right = 12});
    const RuleSettings rowPile = OpenFoundation(Drop::ANY, DropEmpty::ANY)
                                     .SetFinishNum(RUN_SIZE)
                                     .TakeIf([](const TakeAttempt& take) { return !CorrectStack(take.source); })
                                     .DropIf([this](const DropAttempt& drop) { return Accepts(drop); });
    AddPiles(Grid{.count = ROWS.Count(), .columns = COLUMNS, .x = left, .y = 6, .pitchX = 83, .pitchY = 108},
             RankSlot(TWO), SQUARED, AddRules<FoundationRules>(rowPile), help_lbl_foundations);
    for (Pile& pile : Stacks(ROWS)) pile.baseNum = RankSlot(StartRank(pile));
    AddPiles(Row{.count = COLUMNS, .x = left, .y = 330, .pitch = 83}, Slot::OUTLINE, SQUARED,
             AddRules<FoundationRules>(TopCardOnly()), help_lbl_reserve);
    AddStack({BySide({.left = 6, .right = 685}), 330}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, RESERVE),
             help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck;
    for (size_t set = 0; set < 2 * SUITS.size(); ++set) {
      for (int rank = ACE; rank <= KING; ++rank) {
        const Card card{SUITS[set % SUITS.size()], rank};
        // The bounds test must come first, or STARTERS would be read past its end. The second copy
        // of each starter comes in a later set and goes into the deck.
        const bool starts = set < STARTERS.size() && card == STARTERS[set];
        (starts ? Stack(ROWS[COLUMNS * static_cast<int>(set)]) : deck).Add(card);
      }
    }
    deck.Shuffle();
    DealRest(deck, Stack(STOCK));
    RefillSpaces(*this, {ROWS.first, RESERVE.last}, {STOCK});
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (swapFrom && swapFrom->GetSize() == 2 && swapTo->IsEmpty()) {
      // The dropped card lies on top, so the pile is turned over to bring up the old one: Three,
      // Two becomes Two, Three, and the Three moves to the emptied source.
      swapFrom->MoveAll(*swapFrom, MoveOrder::REVERSE, Face::UP);
      swapFrom->MoveTop(*swapTo);
    }
    // Forgets the pair after any action, so that a swap merely tested can't be carried out later.
    swapFrom = swapTo = nullptr;
  }

  Pile* swapFrom = nullptr;
  Pile* swapTo = nullptr;
};

}  // namespace

BAIZE_GAME(VirginiaReel)

}  // namespace baize::games
