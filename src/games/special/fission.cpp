/*
 * Breaks a seven by seven grid into lone cards and joins these into suit runs. The lowest card of
 * a group can go to a side column or onto an isolated pile; after each move PostAction first
 * closes up the split columns and then merges runs that meet. A merge moves the cards at once but
 * leaves cover cards on show, which DelayedAction clears, either when the player takes a card or
 * later.
 */
#include <map>
#include <utility>

#include "core/sound_manager.h"
#include "games/common/bases/thirteens_game.h"
#include "games/common/game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Fission: split seven columns into single cards, which are then built on and fuse into four whole suits.
class Fission final : public CardGame {
  static constexpr PileGroup GRID{0, 48};
  static constexpr PileGroup SIDE{49, 52};
  static constexpr int ROWS = 7;
  static constexpr double MERGE_TIME = 0.7;
  static constexpr std::array helpText{
      help_objective,         help_obj_fission,   help_rules,         help_fnd_fission,   help_fnd_fission_2,
      help_fnd_then_suit_asc, help_gen_wrap_king, help_fnd_fission_3, help_ws_fission,    help_gen_empty_any_card,
      help_ws_fission_2,      help_hint,          help_hint_fission,  help_hint_fission_2};

  // Picking a card up ends the show of the last merge.
  struct FoundationRules final : EmptyOrFullRules {
    bool CanTake(CardGame& game, Pile& source, int /*pos*/, int /*num*/) override {
      // A card can leave only from the lower end of a group. An isolated pile has no card above
      // it, so it stays where it is and serves as a foundation.
      if (!HasCardAbove(game, source) || HasCardBelow(game, source)) return false;
      game.DelayedAction();
      return true;
    }
  };

  struct WorkingRules final : CardRules {
    bool CanTake(CardGame& game, Pile& source, int pos, int num) override {
      if (!CardRules::CanTake(game, source, pos, num)) return false;
      game.DelayedAction();
      return true;
    }
  };

  // Piles are numbered down each column, so the neighbours above and below are one less and one
  // more. The row checks beneath stop pile 7, the top of the second column, from counting pile 6
  // as its neighbour.
  static int RowOf(const Pile& pile) { return pile.index % ROWS; }
  static bool HasCardAbove(const Board& board, const Pile& pile) {
    return RowOf(pile) > 0 && !board.Stack(pile.index - 1).IsEmpty();
  }
  static bool HasCardBelow(const Board& board, const Pile& pile) {
    return RowOf(pile) < ROWS - 1 && !board.Stack(pile.index + 1).IsEmpty();
  }
  static bool IsIsolated(const Board& board, const Pile& pile) {
    return !pile.IsEmpty() && !HasCardAbove(board, pile) && !HasCardBelow(board, pile);
  }

  static bool LandsOnIsolated(const DropAttempt& drop) { return IsIsolated(drop.game, drop.target); }
  static bool KeepsSuit(const DropAttempt& drop) { return !drop.top || drop.card.suit == drop.top.suit; }

  void AddGameItems() override {
    UpdateReqSize(800, 480);
    gameHelpText = helpText;
    Places grid;
    for (int i = 0; i < GRID.Count(); ++i)
      grid.push_back({BySide({.left = 196, .right = 6}) + 86 * (i / ROWS), 6 + 60 * (i % ROWS)});
    AddPiles(grid, Slot::ABSENT, SQUARED,
             AddRules<FoundationRules>(
                 OpenFoundation(Drop::ANY, DropEmpty::NONE).DropIf(LandsOnIsolated).DropIf(Builds(UP_IN_SUIT_WRAPPED))),
             help_lbl_fission);
    AddPiles(Column{.count = 4, .x = BySide({.left = 6, .right = 622}), .y = 30, .pitch = 111}, Slot::OUTLINE, East(6),
             AddRules<WorkingRules>(BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(KeepsSuit).DropIf(NeverFrom(SIDE))),
             help_lbl_working_stacks_v);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // The grid and side columns make 53 piles for 52 cards, so the last side column starts empty.
    DealEach(deck, Stacks(), {.up = 1});
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (action != GameAction::MOVE) return;
    // Splitting comes first because it creates the isolated piles that merging looks for.
    for (int top = GRID.first; top <= GRID.last; top += ROWS) SplitColumn(Stacks({top, top + ROWS - 1}));
    MergeFoundations();
  }

  void DelayedAction() override {
    // With no cover card showing there is nothing to end, so no sound is played.
    if (std::ranges::count(Stacks(GRID), Card{}, &Pile::coverCard) == GRID.Count()) return;
    for (Pile& pile : Stacks(GRID)) pile.coverCard = {};
    SoundManager::PlaySound(SoundManager::Sound::Move);
  }

  // A group that has lost its lowest card falls into two halves, until only the even rows hold cards.
  static void SplitColumn(PileRange rows) {
    const auto lower = [&rows](int row) { rows[row].MoveAll(rows[row + 1], MoveOrder::SAME, Face::UP); };
    if (rows[2].IsEmpty() && !rows[1].IsEmpty()) {
      lower(1);
    } else if (rows[6].IsEmpty() && !rows[5].IsEmpty()) {
      // A full column that loses row 6 has rows 3 to 5 moved down one, leaving groups in rows 0 to
      // 2 and 4 to 6. If row 3 is already empty, just row 5 moves, which leaves rows 4 and 6.
      const int highest = rows[3].IsEmpty() ? 5 : 3;
      // Working upwards means each card moves into a row that has just been emptied; the other way
      // round, cards would pile up.
      for (int row = 5; row >= highest; --row) lower(row);
    }
  }

  // Each isolated pile finds the earlier ones that continue its run, so one walk joins every chain.
  void MergeFoundations() {
    // Maps a suit and rank to the pile with that card at either end of its run. Entries for cards
    // now inside a run go stale, but each card exists once, so no later pile asks for them.
    std::map<std::pair<Suit, int>, Pile*> runEnds;
    for (Pile& pile : Stacks(GRID)) {
      if (RowOf(pile) % 2 != 0 || !IsIsolated(*this, pile)) continue;
      const Suit suit = pile.BottomCard().suit;
      const auto endingAt = [&](int rank) -> Pile*& { return runEnds[{suit, WrapRank(rank)}]; };
      const auto join = [&](Pile* lower, Pile* upper) {
        // A complete suit wraps round to meet itself, and must not be moved onto its own pile.
        if (!lower || !upper || lower == upper) return;
        Merge(*lower, *upper);
        endingAt(lower->TopCard().value) = lower;
      };
      const int bottom = pile.BottomCard().value;
      const int top = pile.TopCard().value;
      endingAt(bottom) = endingAt(top) = &pile;
      // With 4 and 6 of a suit already seen, the 5 first takes the 6 on top of itself, and then
      // both move onto the 4.
      join(&pile, endingAt(top + 1));
      join(endingAt(bottom - 1), &pile);
    }
  }

  // The cards move at once, but both piles go on showing their old top cards for a moment.
  void Merge(Pile& lower, Pile& upper) {
    for (Pile* pile : {&lower, &upper}) {
      // The cover must be set before the move empties the upper pile. A pile that merges twice in
      // one walk keeps its first cover, the card the player last saw there.
      if (!pile->coverCard) pile->coverCard = pile->TopCard();
    }
    upper.MoveAll(lower, MoveOrder::SAME, Face::UP);
    SetDelayTime(MERGE_TIME);
  }
};

}  // namespace

BAIZE_GAME(Fission)

}  // namespace baize::games
