#include "games/common/game.h"

namespace baize::games {
namespace {

// Hanoi: stack nine cards in order on one of three piles, never laying a card on a lower one.
class Hanoi final : public CardGame {
  static constexpr std::array helpText{help_objective, help_obj_hanoi, help_ws_hanoi, help_ws_single_move,
                                       help_gen_empty_any_card};

  struct WorkingRules final : CardRules {
    bool IsFinished(CardGame& /*game*/, Pile& stack) override {
      return stack.IsEmpty() || (stack.BottomCard().value == NINE && Sequence{Direction::DOWN}.IsRun(stack.Cards()));
    }
  };

  static bool IsLower(const DropAttempt& drop) { return !drop.top || drop.card.value < drop.top.value; }

  void AddGameItems() override {
    UpdateReqSize(267, 364);
    gameHelpText = helpText;
    AddPiles(Row{.count = 3, .x = 6, .y = 6, .pitch = 92}, Slot::OUTLINE, South(8),
             AddRules<WorkingRules>(BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(IsLower)), help_lbl_working_stacks);
  }

  // Ace to Nine of a suit drawn by lot.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.suits = 1, .toRank = NINE}; }

  void AddItemContents() override {
    const Suit suit = SUITS[GameState::NextInt(SUITS.size())];
    Pile deck;
    for (int rank = ACE; rank <= NINE; ++rank) deck.Add({suit, rank});
    deck.Shuffle();
    DealEach(deck, Stacks(), {.up = 3});
  }
};

}  // namespace

BAIZE_GAME(Hanoi)

}  // namespace baize::games
