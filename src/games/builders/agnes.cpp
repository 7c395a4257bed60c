/*
 * Lays out the piles, deals one pack onto them, and checks the stock after each action to hand its
 * last two cards to the extra piles. The first foundation takes 1 card, the stairs 28 and the
 * reserves 7, so the stock starts with 16 and goes down to 9 and then 2. AddGameItems has to run
 * before the deal, which reaches the piles through the groups set there.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Agnes Bernauer: an open Klondike layout whose stock is dealt onto a row of seven reserves.
class Agnes final : public BuildingGame {
  // They lie where the stock was, and get its last two cards.
  static constexpr PileGroup EXTRAS{18, 19};
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations, help_rules,
                                       help_fnd_same_start,    help_fnd_then_suit_asc,      help_gen_wrap_king,
                                       help_ws_alt_color_desc, help_gen_wrap_ace,           help_ws_multi_move,
                                       help_gen_empty_any_seq, help_res_begin_1s,           help_res_move_fnd_ws,
                                       help_stk_deal_res,      help_stk_deal_res_extra_2};

  void AddGameItems() override {
    UpdateReqSize(602, ByShape({.portrait = 630, .landscape = 534}));
    gameHelpText = helpText;
    AddStartRankFoundations(Row{.count = 4, .x = BySide({.left = 264, .right = 6}), .y = 6, .pitch = 83});
    AddWorkingPiles(Row{.count = 7, .x = 6, .y = 126, .pitch = 86}, South(ByShape({.portrait = 9, .landscape = 6})),
                    AddRules<OpenPileRules>(RunsInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::ANY)));
    AddReserve(Row{.count = 7, .x = 6, .y = ByShape({.portrait = 516, .landscape = 420}), .pitch = 86}, Slot::OUTLINE,
               SQUARED);
    // EXTRAS counts on the order of these calls: 4 foundations, 7 working piles and 7 reserves
    // take the numbers 0 to 17, so these two become 18 and 19. A pile added earlier would shift
    // them.
    AddPiles(Row{.count = 2, .x = BySide({.left = 6, .right = 430}), .y = 6, .pitch = 86}, Slot::BLANK, SQUARED,
             TopCardOnly());
    // Shares its spot with one of the extras: the first at 6 on the left, the second at 430 + 86 =
    // 516 on the right.
    stock = AddStack({BySide({.left = 6, .right = 516}), 6}, Slot::ABSENT, SQUARED, Stock(Click::DEAL1, reserve),
                     help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // This card fixes the start rank, so it has to leave the pack before the rest is dealt.
    deck.MoveTop(Stack(foundations.first));
    DealStairs(deck, Stacks(working), {.up = 1}, {.up = 1});
    DealOut(deck, {.eachReserve = 1});
  }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    Pile& cards = Stack(stock);
    // Dealing empties the stock, so the test for exactly two cards does not hold again on the next
    // action.
    if (cards.GetSize() == EXTRAS.Count()) DealEach(cards, Stacks(EXTRAS), {.up = 1});
    // Both pictures are written on each call, so the slots follow the stock's size whichever way
    // it changes.
    for (Pile& extra : Stacks(EXTRAS)) extra.baseNum = cards.GetSize() < EXTRAS.Count() ? Slot::OUTLINE : Slot::BLANK;
  }
};

}  // namespace

BAIZE_GAME(Agnes)

}  // namespace baize::games
