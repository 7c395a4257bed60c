/*
 * Lays out a two-pack game with ten columns, three cells, a waste and a stock, and deals to the
 * columns, the cells and the stock in turn from one pack.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Squadron: Forty Thieves with three cells, which start out full.
class Squadron final : public BuildingGame {
  // Piles are numbered as they are created: eight foundations take 0 to 7 and ten columns 8 to 17,
  // so the cells get 18 to 20. A pile added before them would shift the cells away from these
  // indices.
  static constexpr PileGroup CELLS{18, 20};
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_suit_desc,
                                       help_ws_single_move, help_gen_empty_any_card,     help_cell_any_one,
                                       help_stk_turn_1,     help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(860, ByShape({.portrait = 618, .landscape = 522}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83});
    AddWorkingPiles(Row{.count = 10, .x = BySide({.left = 90, .right = 6}), .y = 126, .pitch = 77},
                    South(ByShape({.portrait = 12, .landscape = 9})), BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    AddPiles(Column{.count = 3, .x = BySide({.left = 6, .right = 783}), .y = 192, .pitch = 102}, Slot::OUTLINE,
             ONE_SPOT, Cell(), help_lbl_cells);
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 774}), 6}));
    SetCompleter<KlondikeCompleter>();
  }

  // Each step draws on what the last one left: 40 cards to the columns, 3 to the cells and the
  // other 61 of 104 to the stock, so DealRest must come last.
  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(working), {.up = 4});
    DealEach(deck, Stacks(CELLS), {.up = 1});
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Squadron)

}  // namespace baize::games
