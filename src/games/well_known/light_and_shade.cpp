/*
 * Builds the board, deals it and keeps the reserve filled during play. The pile constants depend
 * on the order in which AddGameItems adds the piles: foundations, waste, stock, working piles,
 * then reserve. AddItemContents starts the foundations and deals the rest, and PostAction then
 * fills reserve spaces from the waste and stock.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Light and Shade: foundations in alternating colours, and four reserve cards that are replaced as they go.
class LightAndShade final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 13};
  static constexpr PileGroup RESERVE{14, 17};
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_alt_color_ace_to_king,
                                       help_ws_alt_color_desc,
                                       help_ws_multi_move,
                                       help_gen_empty_any_seq,
                                       help_res_begin_1s,
                                       help_gen_empty_from_stk_auto,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(700, 516);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 12, .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED, Foundation(Drop::ASC_ALT_COLOR),
             help_lbl_foundations);
    AddWasteAndStock(*this, {BySide({.left = 12, .right = 614}), 315});
    // Added straight after the waste and stock, so these four piles get indexes 10 to 13 and the
    // reserve gets 14 to 17, though the reserve stands on the other side of the board.
    AddPiles(Row{.count = 4, .x = BySide({.left = 383, .right = 12}), .y = 126, .pitch = 77}, Slot::OUTLINE, South(9),
             BuildAltColorRuns(DropEmpty::ANY), help_lbl_working_stacks);
    AddPiles(Row{.count = 4, .x = BySide({.left = 12, .right = 383}), .y = 156, .pitch = 77}, Slot::OUTLINE, ONE_SPOT,
             TopCardOnly(), help_lbl_reserve);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // The Aces are left out of the deck because StartWithRank puts one on each foundation; with
    // them in, they would turn up twice.
    Pile deck = MakeMergedPacks(TWO, KING);
    StartWithRank(Stacks(FOUNDATIONS), ACE);
    // One range covers both groups, 10 to 17, which works because the reserve indexes follow
    // directly on the working ones.
    DealEach(deck, Stacks({WORKING.first, RESERVE.last}), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Runs after the base class has finished its own work on the action, so a space that the
    // action left is seen here.
    RefillSpaces(*this, RESERVE, {WASTE, STOCK});
  }
};

}  // namespace

BAIZE_GAME(LightAndShade)

}  // namespace baize::games
