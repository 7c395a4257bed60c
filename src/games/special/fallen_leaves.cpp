/*
 * Starts thirteen foundations at different ranks and builds each down, regardless of suit, with
 * help from a waste and one free pile. The starting cards are made directly, not drawn from a
 * deck, and the deck is then put together from what two packs have left. Thirteen piles of eight
 * use up all 104 cards.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Fallen Leaves: thirteen foundations, one from each rank, build down to eight cards in any suit.
class FallenLeaves final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 12};
  static constexpr int FULL = 8;
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,  help_rules,           help_fnd_any_king_to_ace,
      help_gen_wrap_ace, help_fnd_fallen_leaves,      help_stk_turn_1, help_stk_redeal_once, help_ws_from_stock};

  void AddGameItems() override {
    UpdateReqSize(608, 348);
    gameHelpText = helpText;
    AddPiles(Join({Row{.count = 7, .x = 6, .y = 132, .pitch = 86}, Row{.count = 6, .x = 49, .y = 246, .pitch = 86}}),
             Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::ANY)
                 .SetFinishNum(FULL)
                 .DropIf(HoldsAtMost(FULL))
                 .DropIf(Builds(DOWN_ANY_SUIT_WRAPPED)),
             help_lbl_foundations);
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 522}), 6}, .waste = {BySide({.left = 92, .right = 436}), 6}},
        {.redeals = 1});
    AddStack({264, 6}, Slot::FOUNDATION, SQUARED, BuildSingly(Drop::ANY, DropEmpty::ANY).SetTake(Take::ANY),
             help_lbl_working_stacks_v);
  }

  void AddItemContents() override {
    Pile deck;
    for (Pile& foundation : Stacks(FOUNDATIONS)) {
      // The pile number sets the rank, which works because the foundations are piles 0 to 12: pile
      // 0 starts with an Eight, pile 5 with a King, pile 6 with an Ace and pile 12 with a Seven.
      const Card start{SUITS[GameState::NextInt(SUITS.size())], WrapRank(EIGHT + foundation.index)};
      foundation.Add(start);
      for (const Suit suit : SUITS) {
        deck.Add({suit, start.value});
        // The starting suit gets one copy and the others two, so each rank adds seven cards and
        // the deck comes to 91.
        if (suit != start.suit) deck.Add({suit, start.value});
      }
    }
    deck.Shuffle();
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(FallenLeaves)

}  // namespace baize::games
