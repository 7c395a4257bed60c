/*
 * Lays out and deals a two-pack board whose reserve is barred from the working piles. The bar is
 * set on the receiving side: working piles accept cards only from the piles in ALL_BUT_RESERVE,
 * while the foundations have no such test.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Seven Devils: two-pack Klondike with a reserve whose seven cards go only to the foundations.
class SevenDevils final : public CardGame {
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 16};
  static constexpr int RESERVE = 17;
  // Covers 0 to 16, which is the whole board below the reserve only because the reserve is added
  // last. A pile added after it would be refused by the working piles as well.
  static constexpr PileGroup ALL_BUT_RESERVE{0, RESERVE - 1};
  static constexpr std::array helpText{
      help_objective,       help_obj_all_to_foundations, help_obj_2pack,      help_rules,
      help_fnd_ace_to_king, help_ws_alt_color_desc,      help_ws_single_move, help_gen_empty_any_card,
      help_res_begin_7,     help_res_move_fnd_not_ws,    help_stk_turn_1,     help_stk_redeal_many};

  void AddGameItems() override {
    const int bottomY = ByShape({.portrait = 613, .landscape = 507});
    UpdateReqSize(670, ByShape({.portrait = 724, .landscape = 618}));
    gameHelpText = helpText;
    AddFoundationRow(*this, 8, 6, Foundation());
    AddWasteAndStock(*this, {BySide({.left = 41, .right = 549}), bottomY}, {.slot = Slot::REDEAL});
    AddPiles(Row{.count = 7, .x = 47, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 83}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 9})),
             BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY).SetClick(Click::SHOW).DropIf(ComesFrom(ALL_BUT_RESERVE)),
             help_lbl_working_stacks);
    // Six steps of spread show all seven cards.
    AddStack({BySide({.left = 434, .right = 59}), bottomY + 9}, Slot::ABSENT, East(6), TopCardOnly(), help_lbl_reserve);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeMergedPacks();
    // The piles grow from one card to seven, 28 in all, each with its last card open. With seven
    // more for the reserve, 69 of the 104 cards are left for the stock.
    DealStairs(deck, Stacks(WORKING), {.up = 1}, {.down = 1});
    Deal(deck, Stack(RESERVE), {.up = 7});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(SevenDevils)

}  // namespace baize::games
