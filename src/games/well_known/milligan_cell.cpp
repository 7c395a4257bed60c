/*
 * Lays out foundations, eight working piles, four cells and a stock, then deals two packs. The
 * working piles start with one card each, and the stock deals further rounds onto them. The index
 * constants follow the order in which AddGameItems adds the piles, so the two must change
 * together.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Milligan Cell: Miss Milligan with four cells.
class MilliganCell final : public CardGame {
  static constexpr PileGroup WORKING{8, 15};
  // The four cells are added between the working piles and the stock and take 16 to 19, so the
  // stock comes at 20.
  static constexpr int STOCK = 20;
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move, help_gen_empty_king_seq,     help_cell_any_one,
                                       help_stk_deal_ws};

  void AddGameItems() override {
    UpdateReqSize(782, ByShape({.portrait = 618, .landscape = 522}));
    gameHelpText = helpText;
    AddFoundationRow(*this, 8, 65);
    AddPiles(Row{.count = 8, .x = BySide({.left = 166, .right = 6}), .y = 126, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 9})), BuildAltColorRuns(DropEmpty::KING),
             help_lbl_working_stacks);
    AddPiles(
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 6, .right = 628}), .y = 294, .pitchX = 77, .pitchY = 102},
        Slot::OUTLINE, ONE_SPOT, Cell(), help_lbl_cells);
    AddStack({BySide({.left = 45, .right = 657}), 150}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(WORKING), {.up = 1});
    // 104 - 8 = 96 cards, which is twelve rounds of one card for each of the eight piles.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(MilliganCell)

}  // namespace baize::games
