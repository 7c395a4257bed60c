// Foundations of two kinds on one board: up and down, odd and even, or outward from the middle of a suit.
#pragma once

#include "engine/board.h"
#include "engine/sequence.h"

namespace baize::games {

// The first piles of the board, four of each kind.
inline constexpr PileGroup EIGHT_FOUNDATIONS{0, 7};

inline constexpr Sequence UP_BY_TWOS{.direction = Direction::UP, .suits = Suits::SAME, .step = 2};

// Four that build up in suit from the Ace, then four down from the King. `rules` says all but how they build.
void AddUpAndDownFoundations(Board& board, const Places& up, const Places& down, RuleSettings rules);
// The same in one row along the top, under one help label.
void AddUpAndDownRow(Board& board, int x, int pitch, const RuleSettings& rules);
// Their usual rules: the top card may be taken back, and no two start with the same card.
RuleSettings OpenWithoutTwins();
// Whether the twin of the card lies at the bottom of one of the foundations.
bool StartsAnyOf(PileRange foundations, Card card);
// Starts them with their Aces and Kings, and answers the rest of two packs, shuffled.
Pile DealAcesAndKings(Board& board);

// Four from the Ace, then four from the Two, all built by twos in suit and round the corner.
void AddOddAndEvenFoundations(Board& board, const Places& aces, const Places& twos, Take take);

// Six cards: from a Five down past the Ace to the King, or from a Six up to the Jack.
DropTest BuildsAwayFromMiddle(Suits suits);

// Started foundations that share a suit in pairs: six cards down from the slot of `downRank`, seven up from any other.
class HalfSuitRules final : public CardRules {
 public:
  static CardRules& AddTo(Board& board, int downRank, Wrap wrap);
  HalfSuitRules(int downRank, Wrap wrap) : downSlot(RankSlot(downRank)), wrap(wrap) {}

  bool IsFinished(CardGame& game, Pile& stack) override;
  bool CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check) override;

 private:
  Slot downSlot;
  Wrap wrap;
};

}  // namespace baize::games
