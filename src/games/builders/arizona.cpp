/*
 * Deals a whole pack face up over sixteen single-card reserves and six columns, so the game needs
 * no stock or waste.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Arizona: six columns built in alternating colours, between sixteen reserve cards that are all free to play.
class Arizona final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_res_begin_1s, help_res_move_fnd_ws, help_gen_empty_none};

  void AddGameItems() override {
    UpdateReqSize(788, ByShape({.portrait = 606, .landscape = 414}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 234, .y = 6, .pitch = 83});
    Places places;
    // Each pass appends one column of four from top to bottom, so reserve numbers 0 to 7 are the
    // left pair of columns and 8 to 15 the right pair. The help labels below depend on this order.
    for (const int x : {6, 83, 634, 711}) places = Join({places, Column{.count = 4, .x = x, .y = 6, .pitch = 102}});
    reserve = AddPiles(places, Slot::ABSENT, ONE_SPOT, TopCardOnly());
    // Numbers 2 and 6 are the third places of the two left columns, side by side at 6 + 2 * 102 =
    // 210.
    AddHelpLabel(help_lbl_reserve, reserve[2], reserve[6]);
    AddHelpLabel(help_lbl_reserve, reserve[10], reserve[14]);
    AddWorkingPiles(Row{.count = 6, .x = 166, .y = 120, .pitch = 77}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildAltColorRuns(DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  // 16 reserve cards and 6 * 6 in the columns make exactly 52.
  void AddItemContents() override { DealOut(MakeDeck(), {.eachReserve = 1, .eachWorking = 6}); }
};

}  // namespace

BAIZE_GAME(Arizona)

}  // namespace baize::games
