/*
 * Sets up a two-pack game on piles numbered in the order they are added: eight foundations, eight
 * columns, eight cells, then the stock. The pile constants rely on that order, so a pile added
 * earlier would shift them. Once the cards are dealt, PostAction passes the columns and the stock
 * to the refill helper after each action.
 */
#include "games/common/fours.h"
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Cicely: eight columns built up or down in suit between two flanks of cells, dealt four cards at a time.
class Cicely final : public CardGame {
  static constexpr PileGroup WORKING{8, 15};
  static constexpr PileGroup CELLS{16, 23};
  static constexpr int STOCK = 24;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,           help_fnd_lr_half_ace_to_king, help_ws_suit_adj,
                                       help_ws_single_move,  help_ws_nivernaise_2,         help_res_begin_1s,
                                       help_res_move_fnd_ws, help_gen_empty_any_card,      help_stk_nivernaise,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(872, 666);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 98, 86, OpenWithoutTwins());
    AddPiles(Row{.count = 8, .x = 98, .y = 126, .pitch = 86}, Slot::OUTLINE, South(10),
             BuildSingly(Drop::ADJ_SUIT, DropEmpty::NONE), help_lbl_working_stacks);
    AddPiles(Grid{.count = 8, .columns = 2, .x = 12, .y = 126, .pitchX = 774, .pitchY = 108}, Slot::OUTLINE, ONE_SPOT,
             Cell());
    // The grid runs two cells to a row, so even offsets lie on the left flank and odd ones on the
    // right. Flank 0 is labelled from cell 0 to cell 6, its top and bottom.
    for (const int flank : {0, 1}) AddHelpLabel(help_lbl_reserve, CELLS[flank], CELLS[flank + 6]);
    AddStack({395, 549}, Slot::STOCK, SQUARED, AddRules<FoursStockRules>({}, WORKING), help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // The columns take 32 of the 104 cards and the cells 8, which leaves 64 for the stock.
    DealEach(deck, Stacks(WORKING), {.up = FOUR_CARDS});
    DealEach(deck, Stacks(CELLS), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    RefillWithFours(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Cicely)

}  // namespace baize::games
