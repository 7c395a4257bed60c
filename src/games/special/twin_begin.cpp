/*
 * Builds eight foundation columns in pairs, each made of a start card in the second row and a pile
 * of up to twelve cards above it. The deal places the start cards of the even columns, and the odd
 * ones wait for a card of the same rank. Until both start cards lie there, neither pile of the
 * pair may grow, and after that neither may get more than one card ahead. After each action the
 * slot markings are brought into line with the start cards.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Twin Beginnings: a pair of foundations opens when its dealt card has found a twin, and then grows in step.
class TwinBegin final : public BuildingGame {
  static constexpr PileGroup FIRST_ROW{0, 7};
  static constexpr PileGroup SECOND_ROW{8, 15};
  static constexpr int WASTE = 16;
  // The start card lies in the second row, so a first-row pile is complete with the other twelve
  // ranks: 8 * (1 + 12) = 104.
  static constexpr int FULL = 12;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_any_ace_to_king,
                                       help_gen_wrap_king,
                                       help_fnd_twin_beginnings,
                                       help_fnd_twin_beginnings_2,
                                       help_fnd_twin_beginnings_3,
                                       help_fnd_twin_beginnings_4,
                                       help_ws_from_stock,
                                       help_ws_no_move,
                                       help_stk_turn_1,
                                       help_stk_redeal_once};

  // Column 4 pairs with 5, and 5 with 4. With three cards in each pile, either may take a fourth,
  // but that pile then waits until its partner also has four. An empty pile continues from its
  // start card, so above a Nine it wants a Ten.
  static bool GrowsWithPartner(const DropAttempt& drop) {
    const int column = drop.target.index;
    const int partner = column % 2 == 0 ? column + 1 : column - 1;
    const Card start = drop.game.Stack(SECOND_ROW[column]).TopCard();
    return start && !drop.game.Stack(SECOND_ROW[partner]).IsEmpty() &&
           drop.game.Stack(FIRST_ROW[partner]).GetSize() >= drop.target.GetSize() &&
           UP_ANY_SUIT_WRAPPED.Follows(drop.card, drop.top ? drop.top : start);
  }

  // The deal fills the even columns, so the open slots are the odd ones: pile 9 compares the card
  // with pile 8. Suit plays no part.
  static bool MatchesLeftNeighbour(const DropAttempt& drop) {
    return drop.card.value == drop.game.Stack(drop.target.index - 1).TopCard().value;
  }

  void AddGameItems() override {
    UpdateReqSize(700, 444);
    gameHelpText = helpText;
    AddPiles(
        Row{.count = 8, .x = 6, .y = 6, .pitch = 86}, Slot::FOUNDATION, {Spray::NONE, 3},
        Foundation(Drop::ANY, DropEmpty::ANY).SetFinishNum(FULL).DropIf(HoldsAtMost(FULL)).DropIf(GrowsWithPartner));
    AddPiles(Row{.count = 8, .x = 6, .y = 102, .pitch = 86}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::NONE, DropEmpty::ANY).SetFinishNum(1).DropIf(MatchesLeftNeighbour));
    AddHelpLabel(help_lbl_foundations, FIRST_ROW.first, SECOND_ROW.last);
    AddWasteAndStock(
        {.stock = {BySide({.left = 41, .right = 579}), 228}, .waste = {BySide({.left = 127, .right = 493}), 228}},
        {.redeals = 1});
    // Only waste cards may come here, so cards can't be shifted between these piles to free a
    // buried one.
    AddPiles(Row{.count = 5, .x = BySide({.left = 270, .right = 12}), .y = 237, .pitch = 86}, Slot::FOUNDATION,
             South(3), BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(ComesFrom(WASTE)), help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeMergedPacks();
    // The deck is captured by reference, so the test sees the new top card after each deal in the
    // loop below.
    const auto hasNextRank = [&deck](const Pile& pile) { return pile.TopCard().value == deck.TopCard().value; };
    // A card whose rank already heads a pair goes to the stock, which gives the four pairs
    // different ranks. The search can't exhaust the deck: at most three ranks are taken while it
    // runs, and they cover only 24 of the 104 cards.
    for (int column = 0; column < SECOND_ROW.Count(); column += 2) {
      while (std::ranges::any_of(Stacks(SECOND_ROW), hasNextRank)) Deal(deck, Stack(stock), {.down = 1});
      deck.MoveTop(Stack(SECOND_ROW[column]));
    }
    DealRest(deck, Stack(stock));
  }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // Both columns of a pair take their markings from the even one: column 5 reads 5 - 1 = 4. The
    // ranks are known only after the deal, so they can't be set when the piles are added. Wrapping
    // matters for a King, whose next rank is the Ace.
    for (int column = 0; column < SECOND_ROW.Count(); ++column) {
      const Card start = Stack(SECOND_ROW[column - column % 2]).TopCard();
      if (!start) continue;
      Stack(FIRST_ROW[column]).baseNum = RankSlot(WrapRank(start.value + 1));
      Stack(SECOND_ROW[column]).baseNum = RankSlot(start.value);
    }
  }
};

}  // namespace

BAIZE_GAME(TwinBegin)

}  // namespace baize::games
