/*
 * Puts one card of each rank on thirteen foundations and deals the other 91 cards of two packs
 * into 23 fans, where only the top card can be played. StartCard is the one source for the opening
 * cards: it sets the slot ranks, fills the foundations and tells the deal what to leave out. The
 * foundations are piles 0 to 12, so a pile's index serves directly as its place in that sequence.
 * One redeal gathers the fans and deals them again in fours.
 */
#include "games/common/bases/building_game.h"
#include "games/common/fours.h"

namespace baize::games {
namespace {

// Heap: thirteen foundations, one from each rank, grow to eight cards by colour.
class Heap final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 12};
  static constexpr PileGroup WORKING{13, 35};
  static constexpr int FULL = 8;
  static constexpr int REDEALS = 1;
  static constexpr std::array START_SUITS{Suit::CLUB, Suit::HEART, Suit::SPADE, Suit::DIAMOND};
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations, help_rules,
                                       help_fnd_heap,   help_gen_wrap_king,          help_ws_heap,
                                       help_ws_no_move, help_stk_st_helena,          help_stk_collect_shuffle,
                                       help_stk_heap};

  // Index 0 gives the Seven of Clubs and index 1 the Eight of Hearts. Index 7 reaches 14, which
  // wraps to the Ace of Diamonds, and index 12 ends on the Six of Clubs.
  static Card StartCard(const Pile& foundation) {
    return {START_SUITS[foundation.index % START_SUITS.size()], WrapRank(SEVEN + foundation.index)};
  }

  // Only the last foundation alternates.
  static bool BuildsByColor(const DropAttempt& drop) {
    // Foundations 0 to 11 start six black and six red, which takes 48 cards of each colour. The
    // last one has to take four of each to use up the 52 black and 52 red cards.
    const Suits colors = drop.target.index == FOUNDATIONS.last ? Suits::ALT_COLOR : Suits::SAME_COLOR;
    return Sequence{Direction::UP, colors, Wrap::YES}.Follows(drop.card, drop.top);
  }

  void AddGameItems() override {
    UpdateReqSize(1085, 561);
    gameHelpText = helpText;
    AddPiles(Row{.count = 13, .x = 6, .y = 6, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::NONE).SetFinishNum(FULL).DropIf(HoldsAtMost(FULL)).DropIf(BuildsByColor),
             help_lbl_foundations);
    for (Pile& foundation : Stacks(FOUNDATIONS)) foundation.baseNum = RankSlot(StartCard(foundation).value);
    AddPiles(Grid{.count = 23, .columns = 6, .x = 110, .y = 126, .pitchX = 148, .pitchY = 108}, Slot::OUTLINE, East(3),
             TopCardOnly());
    AddHelpLabel(help_lbl_working_stacks, WORKING[6], WORKING[17]);
    AddRedealButton({877, 450}, ONE_SPOT, help_lbl_redeal, REDEALS,
                    [this] { ReshuffleInFours(Stacks(WORKING), MoveOrder::SAME); });
  }

  void AddItemContents() override {
    for (Pile& foundation : Stacks(FOUNDATIONS)) foundation.Add(StartCard(foundation));
    Pile deck = MakeDeck();
    for (const Suit suit : SUITS) {
      for (Card card{suit, ACE}; card.value <= KING; ++card.value) {
        // Leaves out one copy of each opening card, so this loop adds 39 cards to the full pack of
        // 52. The 91 are one short of 23 fours, so not every fan can get four.
        if (std::ranges::count(Stacks(FOUNDATIONS), card, StartCard) == 0) deck.Add(card);
      }
    }
    deck.Shuffle();
    DealEach(deck, Stacks(WORKING), {.up = FOUR_CARDS});
  }
};

}  // namespace

BAIZE_GAME(Heap)

}  // namespace baize::games
