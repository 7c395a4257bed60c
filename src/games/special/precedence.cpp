/*
 * Runs a two-pack solitaire with eight foundations, a waste and a stock, and no working piles.
 * StartsInTurn guards the empty foundations, and PostAction updates the ranks they show after the
 * base class has dealt with an action.
 */
#include "games/common/bases/building_game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Precedence: eight foundations open one after another, each a rank lower, and build down in any suit.
class Precedence final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_obj_2pack,  help_rules,           help_fnd_precedence,
      help_gen_wrap_king, help_fnd_precedence_2,       help_stk_turn_1, help_stk_redeal_twice};

  // Foundation 0 starts with a King, 1 with a Queen, and so on down to a Six on 7. The test for
  // the first place must come before the look at its neighbour, as there is no pile at -1.
  static bool StartsInTurn(const DropAttempt& drop) {
    const int place = drop.target.index;
    return drop.card.value == KING - place && (place == FOUNDATIONS.first || !drop.game.Stack(place - 1).IsEmpty());
  }

  void AddGameItems() override {
    UpdateReqSize(670, 228);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             RoundFoundation(DOWN_ANY_SUIT_WRAPPED).DropIf(WhenEmpty(StartsInTurn)), help_lbl_foundations);
    AddWasteAndStock(
        {.stock = {BySide({.left = 256, .right = 342}), 126}, .waste = {BySide({.left = 342, .right = 256}), 126}},
        {.redeals = 2});
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(KING, KING);
    deck.MoveTop(Stack(FOUNDATIONS.first));
    // One King already lies out, so 3 + 4 + 48 + 48 = 103 cards go to the stock.
    DealRest(ShuffleTogether({deck, MakeDeck(KING, KING), MakeDeck(ACE, QUEEN), MakeDeck(ACE, QUEEN)}), Stack(stock));
  }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    ShowRanksInTurn(Stacks(FOUNDATIONS), KING, -1);
  }
};

}  // namespace

BAIZE_GAME(Precedence)

}  // namespace baize::games
