/*
 * Lays out a two-pack game in which 64 of the 104 cards start in the columns and 40 remain for the
 * stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Snake: runs move in any suit between eight columns of eight, and the stock is dealt onto the first of them.
class Snake final : public BuildingGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_any_desc,
                                       help_ws_multi_move, help_gen_empty_any_seq,      help_stk_six_by_six};

  void AddGameItems() override {
    UpdateReqSize(717, ByShape({.portrait = 618, .landscape = 522}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 50, .right = 12}), .y = 6, .pitch = 83});
    // Both take and drop ignore suit, so the 7 of Hearts and the 6 of Clubs can move as one unit
    // onto any 8.
    AddWorkingPiles(Row{.count = 8, .x = BySide({.left = 101, .right = 6}), .y = 126, .pitch = 77},
                    South(ByShape({.portrait = 12, .landscape = 9})),
                    BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY));
    // Stands in the strip that the columns leave free: at 6 when they start at 101, or at 631 when
    // the last one starts at 6 + 7 × 77 = 545.
    stock = AddStack({BySide({.left = 6, .right = 631}), 177}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, working.first),
                     help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 8}); }
};

}  // namespace

BAIZE_GAME(Snake)

}  // namespace baize::games
