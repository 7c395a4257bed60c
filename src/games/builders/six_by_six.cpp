/*
 * Lays out six columns, four foundations and a stock with a limited number of redeals, and deals
 * 36 of the 52 cards to the columns.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Six by Six: the stock is dealt onto the first of six columns, and three times that whole column may become the stock.
class SixBySix final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_all_to_foundations, help_rules,          help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_multi_move_suit, help_gen_empty_any_seq,      help_stk_six_by_six, help_stk_redeal_3x};

  void AddGameItems() override {
    gameHelpText = helpText;
    const int width = ByShape({.portrait = 468, .landscape = 513});
    UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
    AddFoundations(Row{.count = 4, .x = BySide({.left = width - 338, .right = 6}), .y = 6, .pitch = 83});
    // Take and drop differ: a run moves together only if it is in one suit, but it may land on any
    // suit, so the 7 and 6 of Hearts can go as a pair onto the 8 of Clubs.
    AddWorkingPiles(ByShape<Places>({.portrait = Row{.count = 6, .x = 6, .y = 127, .pitch = 77},
                                     .landscape = Row{.count = 6, .x = 6, .y = 117, .pitch = 86}}),
                    South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildRuns(Take::DESC_SUIT, Drop::DESC_ANY, DropEmpty::ANY));
    // The stock is added after the columns because its deal target is working.first.
    stock = AddStack({BySide({.left = 6, .right = width - 86}), 6}, Slot::REDEAL, SQUARED,
                     Stock(Click::DEAL1, working.first), help_lbl_stock);
    redealLimit = 3;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 6}); }
};

}  // namespace

BAIZE_GAME(SixBySix)

}  // namespace baize::games
