/*
 * Sets up a one-pack game whose board is rearranged, not just resized, between portrait and
 * landscape. The deal runs in three stages, and each relies on the one before it.
 */
#include "games/common/bases/cruel_game.h"

namespace baize::games {
namespace {

// Perseverance: Cruel with buried Kings and runs that may move, but only two redeals.
class Perseverance final : public CruelGame {
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_suit_desc,           help_ws_multi_move,
                                       help_gen_empty_none,  help_stk_mean_deal,          help_stk_st_helena_3};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 464, .landscape = 638}), ByShape({.portrait = 587, .landscape = 466}));
    gameHelpText = helpText;
    AddFoundations(
        ByShape<Places>(
            {.portrait = Row{.count = 4, .x = BySide({.left = 134, .right = 4}), .y = 6, .pitch = 83},
             .landscape = Column{.count = 4, .x = BySide({.left = 541, .right = 4}), .y = 23, .pitch = 108}}),
        Foundation());
    const auto [x, y] = ByShape<Place>({.portrait = {4, 127}, .landscape = {BySide({.left = 86, .right = 90}), 6}});
    const int pitch = ByShape({.portrait = 77, .landscape = 75});
    // Both rows share one starting point and pitch, with the second 230 lower: y is 127 and 357 in
    // portrait, 6 and 236 in landscape.
    AddWorkingRows(Row{.count = 6, .x = x, .y = y, .pitch = pitch},
                   Row{.count = 6, .x = x, .y = y + 230, .pitch = pitch}, South(4),
                   BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::NONE));
    AddCloseUpButton(ByShape<Place>({.portrait = {BySide({.left = 4, .right = 383}), 6},
                                     .landscape = {BySide({.left = 4, .right = 548}), 23}}),
                     REDEALS);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    // The Kings go down before the filling, so that other cards land on top of them.
    ScatterKings(Stacks(working));
    // Piles are topped up to a size, not given a fixed number, so one that already holds a King
    // takes one card fewer. The deck stops at Queen because the Kings are out: 44 cards and 4
    // Kings make 48 for twelve piles.
    FillUpTo(MakeDeck(TWO, QUEEN), Stacks(working), PILE_SIZE);
  }
};

}  // namespace

BAIZE_GAME(Perseverance)

}  // namespace baize::games
