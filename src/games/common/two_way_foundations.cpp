/*
 * Sets up boards with two kinds of foundation and decides which cards those take. The helpers for
 * a whole row, for twins and for dealt Aces and Kings count on the foundations being piles 0 to 7,
 * so they must be added before any other pile. Where one set of rules serves both kinds, the
 * slot's printed rank tells which way or from which card a pile builds.
 */
#include "games/common/two_way_foundations.h"

#include "games/common/game.h"
#include "games/common/pile_locks.h"
#include "games/common/prepared_decks.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

constexpr PileGroup FROM_ACES{0, 3};
constexpr PileGroup FROM_KINGS{4, 7};
// The two halves add up to the thirteen cards of a suit.
constexpr int SHORT_HALF = 6;
constexpr int LONG_HALF = 7;

}  // namespace

void AddUpAndDownFoundations(Board& board, const Places& up, const Places& down, RuleSettings rules) {
  board.AddPiles(up, RankSlot(ACE), SQUARED, rules.SetDrop(Drop::ASC_SUIT, DropEmpty::ACE));
  board.AddPiles(down, RankSlot(KING), SQUARED, rules.SetDrop(Drop::DESC_SUIT, DropEmpty::KING));
}

void AddUpAndDownRow(Board& board, int x, int pitch, const RuleSettings& rules) {
  AddUpAndDownFoundations(board, Row{.count = 4, .x = x, .y = 6, .pitch = pitch},
                          Row{.count = 4, .x = x + 4 * pitch, .y = 6, .pitch = pitch}, rules);
  board.AddHelpLabel(help_lbl_foundations, EIGHT_FOUNDATIONS.first, EIGHT_FOUNDATIONS.last);
}

RuleSettings OpenWithoutTwins() { return OpenFoundation().DropIf(NoTwinStart(EIGHT_FOUNDATIONS)); }

bool StartsAnyOf(PileRange foundations, Card card) {
  return std::ranges::any_of(foundations, [card](const Pile& pile) { return pile.BottomCard().IsTwinOf(card); });
}

// The foundations must already be on the board. One pack is made without the Aces and Kings laid
// out here, so 44 and 52 cards come back, 96 in all.
Pile DealAcesAndKings(Board& board) {
  StartWithRank(board.Stacks(FROM_ACES), ACE);
  StartWithRank(board.Stacks(FROM_KINGS), KING);
  return ShuffleTogether({MakeDeck(TWO, QUEEN), MakeDeck()});
}

void AddOddAndEvenFoundations(Board& board, const Places& aces, const Places& twos, Take take) {
  // Steps of two round the corner pass through all thirteen ranks: from the Ace 3, 5, 7, 9, J, K,
  // 2 and so on to the Queen, from the Two up to the Queen, then the Ace and on to the King.
  CardRules& rules =
      board.AddRules(RoundFoundation({.direction = Direction::UP, .suits = Suits::SAME, .wrap = Wrap::YES, .step = 2})
                         .SetTake(take)
                         .DropIf(StartsWithSlotRank)
                         .DropIf(NoTwinStart(EIGHT_FOUNDATIONS)));
  board.AddPiles(aces, RankSlot(ACE), SQUARED, rules);
  board.AddPiles(twos, RankSlot(TWO), SQUARED, rules);
  board.AddHelpLabel(help_lbl_foundations, EIGHT_FOUNDATIONS.first, EIGHT_FOUNDATIONS.last);
}

DropTest BuildsAwayFromMiddle(Suits suits) {
  return [suits](const DropAttempt& drop) {
    const Sequence sequence =
        drop.top.value <= FIVE ? Sequence{Direction::DOWN, suits, Wrap::YES} : Sequence{Direction::UP, suits};
    // The limit of six keeps a Queen off the Jack. The other half ends 3, 2, Ace, King, which is
    // why just the downward order wraps. An empty pile takes any card as far as this test goes.
    return drop.target.GetSize() < SHORT_HALF && (!drop.top || sequence.Follows(drop.card, drop.top));
  };
}

CardRules& HalfSuitRules::AddTo(Board& board, int downRank, Wrap wrap) {
  return board.AddRules<HalfSuitRules>(RuleSettings().SetDrop(Drop::ANY, DropEmpty::NONE).SetAutoDrop(), downRank,
                                       wrap);
}

bool HalfSuitRules::IsFinished(CardGame& /*game*/, Pile& stack) {
  return stack.GetSize() == (stack.baseNum == downSlot ? SHORT_HALF : LONG_HALF);
}

// The settings allow any drop on a started pile, so the direction is enforced here. Size is
// checked first, since with wrapping a further card could still follow on a full pile.
bool HalfSuitRules::CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check) {
  const Sequence sequence{target.baseNum == downSlot ? Direction::DOWN : Direction::UP, Suits::SAME, wrap};
  return !IsFinished(game, target) && sequence.Follows(drag.BottomCard(), target.TopCard()) &&
         CardRules::CanDrop(game, source, drag, target, check);
}

}  // namespace baize::games
