/*
 * Each card played goes to the pile whose index gives its rank, and PostAction then tucks it under
 * that pile and turns up the next card to play. A turned-up card that already lies on its own pile
 * is tucked by a click instead: DoClick merely reports a change, and the same PostAction does the
 * work. A pile is finished, and gives no more cards, once everything in it is face up and of its
 * rank.
 */
#include <vector>

#include "core/game_options.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Clock: each card goes under the pile of its hour, the Kings in the centre, and turns up the next one there.
class Clock final : public CardGame {
  static constexpr PileGroup HOURS{0, 11};
  static constexpr int CENTRE = 12;
  static constexpr int PILE_SIZE = 4;
  // From one o'clock round to twelve, then the centre.
  static constexpr std::array<Place, SUIT_SIZE> PLACES{{{327, 41},
                                                        {411, 122},
                                                        {442, 232},
                                                        {411, 342},
                                                        {327, 423},
                                                        {227, 452},
                                                        {127, 423},
                                                        {43, 342},
                                                        {12, 232},
                                                        {43, 122},
                                                        {127, 41},
                                                        {227, 12},
                                                        {227, 232}}};
  static constexpr std::array helpText{help_objective, help_obj_clock,  help_rules,
                                       help_fnd_clock, help_fnd_clock2, help_fnd_clock3};

  // Piles are numbered in the order of PLACES, so pile 0 takes the Aces and pile 12, the centre,
  // the Kings.
  static int RankOf(const Pile& pile) { return ACE + pile.index; }
  static bool IsHome(Card card, const Pile& pile) { return !card.down && card.value == RankOf(pile); }
  // This also holds for an empty pile, which keeps CanTuck from passing one on to Tuck.
  static bool StackFinished(const Pile& pile) {
    return std::ranges::all_of(pile.Cards(), [&pile](Card card) { return IsHome(card, pile); });
  }
  static bool CanTuck(const Pile& pile) { return IsHome(pile.TopCard(), pile) && !StackFinished(pile); }

  // The pile must not be empty, as the step back from the end needs a card to land on.
  static void Tuck(Pile& pile) {
    std::vector<Card> cards(pile.Cards().begin(), pile.Cards().end());
    // The last card becomes the first: from bottom to top, A B C D turns into D A B C, and C is
    // the next card to play.
    std::rotate(cards.begin(), cards.end() - 1, cards.end());
    pile.Delete(pile.GetSize());
    for (const Card card : cards) pile.Add(card);
    pile.TurnTop(Face::UP);
  }

  struct FoundationRules final : CardRules {
    bool IsFinished(CardGame& /*game*/, Pile& stack) override { return StackFinished(stack); }

    // PostAction does the tucking.
    ClickResult DoClick(CardGame& /*game*/, Pile& stack, int /*pos*/, int num) override {
      return num == 1 && CanTuck(stack) ? ClickResult::CHANGED : ClickResult::NONE;
    }

    // When the fourth King reaches the centre, no other card is left there and the Kings may not
    // be taken, so play stops even if other piles still hide cards.
    bool CanTake(CardGame& game, Pile& source, int pos, int num) override {
      return !StackFinished(source) && CardRules::CanTake(game, source, pos, num);
    }

    bool CanDrop(CardGame& /*game*/, Pile& /*source*/, Pile& drag, Pile& target, DropCheckType /*check*/) override {
      return IsHome(drag.BottomCard(), target);
    }
  };

  void AddGameItems() override {
    UpdateReqSize(525, 560);
    gameHelpText = helpText;
    CardRules& rules = AddRules<FoundationRules>(OpenFoundation(Drop::ANY, DropEmpty::NONE).AlwaysFinished());
    for (int rank = ACE; rank <= KING; ++rank) AddStack(PLACES[rank - ACE], RankSlot(rank), Squared(PILE_SIZE), rules);
    AddHelpLabel(help_lbl_clock, HOURS[2], HOURS[8]);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(HOURS), {.down = PILE_SIZE});
    Deal(deck, Stack(CENTRE), {.down = PILE_SIZE - 1, .up = 1});
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Each pile is tucked at most once per action, so a home card turned up by one tuck waits for
    // a click.
    if (action != GameAction::MOVE && action != GameAction::CLICK) return;
    for (Pile& pile : Stacks()) {
      if (CanTuck(pile)) Tuck(pile);
    }
  }

  // The engine does not mark piles as small as these.
  void FinalAction(GameAction action) override {
    CardGame::FinalAction(action);
    for (Pile& pile : Stacks()) {
      // The size is tested as well because a pile whose last foreign card has just left holds
      // three home cards and already passes StackFinished.
      const bool done = GameOptions::markDone && pile.GetSize() == PILE_SIZE && StackFinished(pile);
      pile.markNum = done ? Mark::FINISHED : Mark::NONE;
    }
  }
};

}  // namespace

BAIZE_GAME(Clock)

}  // namespace baize::games
