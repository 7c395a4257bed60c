/*
 * Deals one pack so that its bottom card, the beak, fixes the starting rank for the whole game.
 * That rank is not stored: the drop rules and PostAction read it back from the foundations started
 * in the deal. Working piles and foundations both build in suit and wrap, in opposite directions.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Penguin: the first card dealt, the beak, sets the rank from which the foundations are built round the corner.
class Penguin final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  // The deal starts these three. Foundation 0 stays empty until the beak is played there, so the
  // starting rank is read from this group instead.
  static constexpr PileGroup DEALT_FOUNDATIONS{1, 3};
  static constexpr PileGroup WORKING{4, 10};
  static constexpr int PILE_SIZE = 7;
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,        help_fnd_penguin,   help_fnd_then_suit_asc,
      help_gen_wrap_king, help_ws_suit_desc,           help_gen_wrap_ace, help_ws_multi_move, help_ws_penguin,
      help_cell_any_one};

  struct WorkingRules final : CardRules {
    // Replaces the take test of BuildRuns, which was left at Take::ANY, so that a group moves only
    // as a wrapped run in suit.
    bool CanTake(CardGame& /*game*/, Pile& source, int /*pos*/, int num) override {
      return DOWN_IN_SUIT_WRAPPED.IsRun(source.TopCards(num));
    }
  };

  static bool IsJustBelowStartRank(const DropAttempt& drop) {
    // With a starting rank of 5 an empty pile takes a 4. With Ace it takes a King, since 13 + 1
    // wraps round to 1.
    return WrapRank(drop.card.value + 1) == drop.game.Stack(DEALT_FOUNDATIONS.first).BottomCard().value;
  }

  void AddGameItems() override {
    const int pilesX = BySide({.left = 6, .right = 92});
    UpdateReqSize(640, 487);
    gameHelpText = helpText;
    AddPiles(Column{.count = 4, .x = BySide({.left = 554, .right = 6}), .y = 6, .pitch = 111}, Slot::FOUNDATION,
             SQUARED,
             Foundation(Drop::ANY, DropEmpty::ANY)
                 .DropIf(StartsLike(DEALT_FOUNDATIONS.first))
                 .DropIf(Builds(UP_IN_SUIT_WRAPPED)));
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS[2], FOUNDATIONS[2]);
    AddPiles(Row{.count = 7, .x = pilesX, .y = 126, .pitch = 77}, Slot::OUTLINE, South(8),
             AddRules<WorkingRules>(BuildRuns(Take::ANY, Drop::ANY, DropEmpty::ANY)
                                        .DropIf(WhenEmpty(IsJustBelowStartRank))
                                        .DropIf(Builds(DOWN_IN_SUIT_WRAPPED))));
    AddHelpLabel(help_lbl_working_stacks, WORKING[2], WORKING.last);
    AddHelpLabel(help_lbl_beak, WORKING.first, WORKING.first);
    AddPiles(Row{.count = 7, .x = pilesX, .y = 15, .pitch = 77}, Slot::OUTLINE, ONE_SPOT, Cell(), help_lbl_cells);
    SetCompleter<KlondikeCompleter>();
  }

  // Dealt from the bottom of the pack. The other three cards of the beak's rank go straight to foundations.
  void AddItemContents() override {
    const Pile deck = MakeDeck();
    const Card beak = deck.BottomCard();
    int started = 0;
    int dealt = 0;
    for (const Card card : deck.Cards()) {
      // The second test keeps the beak itself on the first working pile; with one pack, no other
      // card equals it.
      const bool starts = card.value == beak.value && card != beak;
      // Only the counter of the chosen branch moves on. The 49 cards that are not sent to
      // foundations fill the piles one after another: counts 0 to 6 divide to pile 0, 7 to 13 to
      // pile 1, and so on.
      Stack(starts ? DEALT_FOUNDATIONS[started++] : WORKING[dealt++ / PILE_SIZE]).Add({card.suit, card.value});
    }
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // The last of the three to be filled, so a card here means that the deal has started them all.
    const Card start = Stack(DEALT_FOUNDATIONS.last).BottomCard();
    // Makes the empty slots show the starting rank, or a plain foundation while there is none.
    for (Pile& foundation : Stacks(FOUNDATIONS)) foundation.baseNum = start ? RankSlot(start.value) : Slot::FOUNDATION;
  }
};

}  // namespace

BAIZE_GAME(Penguin)

}  // namespace baize::games
