/*
 * Builds a two-pack Klondike board with ten columns and one extra reserve pile, then deals the
 * columns in rising steps. The top row, the columns and the reserve are added in that order, which
 * fixes the pile numbers used by the deal.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Batsford: two-pack Klondike with a place to put one King aside.
class Batsford final : public CardGame {
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 19};
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move, help_gen_empty_king_seq,     help_res_batsford,
                                       help_stk_turn_1,    help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(886, ByShape({.portrait = 714, .landscape = 522}));
    gameHelpText = helpText;
    AddTopRow(*this, 2, {.left = 222, .right = 6});
    AddPiles(Row{.count = 10, .x = BySide({.left = 116, .right = 6}), .y = 126, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 15, .landscape = 9})), KlondikePiles(DropEmpty::KING), help_lbl_working_stacks);
    // The reserve accepts a King while empty and nothing on top of it, so a single spot is enough.
    // Being added last, it becomes pile 20 and leaves the numbers above unchanged.
    AddStack({BySide({.left = 15, .right = 800}), 156}, Slot::OUTLINE, ONE_SPOT,
             BuildSingly(Drop::NONE, DropEmpty::KING), help_lbl_reserve);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // The first column gets one open card and each later one a hidden card more, so they hold 1 to
    // 10 cards, 55 in all. The stock receives the other 49 of 104.
    DealStairs(deck, Stacks(WORKING), {.up = 1}, {.down = 1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Batsford)

}  // namespace baize::games
