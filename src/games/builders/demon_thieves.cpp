/*
 * Sets up a two-pack game in which nine working piles share one set of rules but follow two build
 * orders. The rules ask OrderOf for the order of a pile, which it tells from the pile's number: a
 * lift is judged by the pile it leaves, a drop by the pile it reaches. The deal puts one card on
 * the first foundation to fix the start rank, and the cards left after the layout become the
 * stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Demon Thieves: four piles are built as in Canfield, in alternating colours, and five as in Forty Thieves, in suit.
class DemonThieves final : public BuildingGame {
  // These are fixed pile numbers that rest on the order of calls in AddGameItems: foundations,
  // waste, stock and reserve take 0 to 10. A pile added ahead of the working piles would shift
  // them out of both groups.
  static constexpr PileGroup BY_COLOR{11, 14};
  static constexpr PileGroup BY_SUIT{15, 19};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_obj_2pack,         help_rules,
      help_fnd_same_start, help_fnd_then_suit_asc,      help_gen_wrap_king,     help_ws_demon_thieves,
      help_gen_wrap_ace,   help_ws_multi_move,          help_gen_empty_any_seq, help_ws_demon_thieves_2,
      help_gen_wrap_ace,   help_ws_multi_move,          help_gen_empty_any_seq, help_ws_demon_thieves_3,
      help_res_begin_13,   help_res_move_fnd_ws,        help_stk_turn_1,        help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(854, ByShape({.portrait = 709, .landscape = 517}));
    gameHelpText = helpText;
    AddStartRankFoundations(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 768}), 6}), {.redeals = 2});
    AddReserve({{BySide({.left = 6, .right = 768}), 118}}, Slot::OUTLINE, SQUARED);
    // The row of four must stay first in the join to get numbers 11 to 14, with 15 to 19 for the
    // row of five.
    working =
        AddPiles(Join({Row{.count = 4, .x = BySide({.left = 98, .right = 430}), .y = 127, .pitch = 83},
                       Row{.count = 5, .x = BySide({.left = 439, .right = 6}), .y = 127, .pitch = 83}}),
                 Slot::OUTLINE, South(ByShape({.portrait = 15, .landscape = 9})),
                 AddRules<OpenPileRules>(
                     BuildRuns(Take::ANY, Drop::ANY, DropEmpty::ANY).TakeIf(IsRunOfItsPile).DropIf(SuitsItsTarget)));
    AddHelpLabel(help_lbl_working_stacks, working[2], working.last);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Of 104 cards, 1 + 13 + 4 + 40 are laid out, which leaves 46 for the stock.
    deck.MoveTop(Stack(foundations.first));
    DealEach(deck, Stacks(reserve), {.up = 13});
    DealEach(deck, Stacks(BY_COLOR), {.up = 1});
    DealEach(deck, Stacks(BY_SUIT), {.up = 8});
    DealRest(deck, Stack(stock));
  }

  static Sequence OrderOf(const Pile& pile) {
    return BY_COLOR.Contains(pile) ? DOWN_ALTERNATING_WRAPPED : DOWN_IN_SUIT_WRAPPED;
  }
  static bool IsRunOfItsPile(const TakeAttempt& take) { return IsRun(OrderOf(take.source))(take); }
  static bool SuitsItsTarget(const DropAttempt& drop) { return Builds(OrderOf(drop.target))(drop); }
};

}  // namespace

BAIZE_GAME(DemonThieves)

}  // namespace baize::games
