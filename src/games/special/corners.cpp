/*
 * Starts four foundations in different suits, whatever their ranks, and feeds them from a waste
 * pile and a cross of five cards. The setup names the cross as the piles the base class keeps
 * filled, and the deal relies on this when it asks for one card on each working pile. Foundations
 * build up in suit and wrap, since a pile may start at any rank.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Corners: four dealt cards, one of each suit, are built up round the corner from a cross of five spaces.
class Corners final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup CROSS{6, 10};
  static constexpr std::array helpText{help_objective,    help_obj_all_to_foundations, help_rules,
                                       help_fnd_corners,  help_fnd_then_suit_asc,      help_gen_wrap_king,
                                       help_res_begin_1s, help_res_move_fnd,           help_gen_empty_from_stk_auto,
                                       help_stk_turn_1,   help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(443, 339);
    gameHelpText = helpText;
    const int x = BySide({.left = 185, .right = 6});
    AddPiles(Grid{.count = 4, .columns = 2, .x = x, .y = 6, .pitchX = 172, .pitchY = 222}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::ANY).DropIf(Builds(UP_IN_SUIT_WRAPPED)));
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS.first, FOUNDATIONS.first);
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 357}), 117}, .waste = {BySide({.left = 92, .right = 271}), 117}},
        {.redeals = 2});
    AddPiles(PlacedFrom({x, 0}, {{0, 117}, {86, 6}, {86, 117}, {86, 228}, {172, 117}}), Slot::OUTLINE, SQUARED,
             TopCardOnly());
    // Offset 2 is the middle of the cross, so the label belongs to the whole figure.
    AddHelpLabel(help_lbl_reserve, CROSS[2], CROSS[2]);
    working = CROSS;
    refillsSpaces = true;
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    Pile passedOver;
    // The deck is captured by reference, so the test sees the new top card after each one passed
    // over.
    const auto hasNextSuit = [&deck](const Pile& pile) { return pile.TopCard().suit == deck.TopCard().suit; };
    // If the deck turns up a Heart, another Heart and a Spade, the second Heart is set aside and
    // the Spade starts the next pile. The search cannot run out: three suits hold at most 39 of
    // the 52 cards.
    for (Pile& foundation : Stacks(FOUNDATIONS)) {
      while (std::ranges::any_of(Stacks(FOUNDATIONS), hasNextSuit)) deck.MoveTop(passedOver);
      deck.MoveTop(foundation);
    }
    // Cards set aside would otherwise lie together in a known order, so they rejoin the deck and
    // it is shuffled again.
    if (!passedOver.IsEmpty()) {
      DealRest(passedOver, deck);
      deck.Shuffle();
    }
    DealOut(std::move(deck), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Corners)

}  // namespace baize::games
