/*
 * Runs a two-pack solitaire whose columns and stock work in groups of four cards. AddGameItems
 * lays out the foundations, six columns, eight cells and the stock, in the order that the index
 * constants expect. AddItemContents repeats the deal to the cells until it gives the player an
 * opening, then deals the columns and the stock. After an action, PostAction applies the redeal
 * limit and refills the columns.
 */
#include "games/common/fours.h"
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Nivernaise: six columns that are never built on, between two flanks of cells, dealt four cards at a time.
class Nivernaise final : public CardGame {
  // The foundations are added first and take indices 0 to 7, so the columns start at 8.
  static constexpr PileGroup WORKING{8, 13};
  static constexpr PileGroup CELLS{14, 21};
  static constexpr int STOCK = 22;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_nivernaise,
                                       help_ws_no_move,
                                       help_ws_nivernaise_2,
                                       help_res_begin_1s,
                                       help_res_move_fnd_not_ws,
                                       help_gen_empty_any_card,
                                       help_stk_nivernaise,
                                       help_stk_empty_collect,
                                       help_stk_redeal_twice};

  // An Ace or King can start a foundation at once, which frees its cell.
  static bool ShowsAceOrKing(const Pile& cell) { return cell.TopCard().value == ACE || cell.TopCard().value == KING; }

  void AddGameItems() override {
    UpdateReqSize(700, 666);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 12, 86, OpenWithoutTwins());
    AddPiles(Row{.count = 6, .x = 98, .y = 126, .pitch = 86}, Slot::OUTLINE, South(10), TopCardOnly(),
             help_lbl_working_stacks);
    AddPiles(Grid{.count = 8, .columns = 2, .x = 12, .y = 126, .pitchX = 602, .pitchY = 108}, Slot::OUTLINE, ONE_SPOT,
             Cell());
    // The cells fill two columns row by row, so even offsets lie on the left and odd ones on the
    // right. Flank 0 spans CELLS[0] to CELLS[6], and flank 1 spans CELLS[1] to CELLS[7].
    for (const int flank : {0, 1}) AddHelpLabel(help_lbl_reserve, CELLS[flank], CELLS[flank + 6]);
    AddStack({309, 549}, Slot::REDEAL, SQUARED, AddRules<FoursStockRules>({}, WORKING), help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // The cells are dealt again until one of them can be freed.
    do {
      // On the first pass the cells are still empty. On a later one each gives its card back, so
      // the pack is whole again before the shuffle. With 16 Aces and Kings among 104 cards, about
      // one deal in four is repeated.
      for (Pile& cell : Stacks(CELLS)) cell.MoveTop(deck);
      deck.Shuffle();
      DealEach(deck, Stacks(CELLS), {.up = 1});
    } while (std::ranges::none_of(Stacks(CELLS), ShowsAceOrKing));
    // Follows the loop because only the cells are collected again. After 8 cards in the cells and
    // 24 in the columns, 72 are left for the stock.
    DealEach(deck, Stacks(WORKING), {.up = FOUR_CARDS});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
    RefillWithFours(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Nivernaise)

}  // namespace baize::games
