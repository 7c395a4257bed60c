/*
 * Sets up a two-pack solitaire with a column of foundations on either side of nine single-card
 * spaces, one column building up and the other down. AddGameItems creates the piles and tells the
 * base class which ones to refill, and AddItemContents puts out the foundation cards before the
 * rest is dealt.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Patriarchs: build up from four Aces and down from four Kings out of nine spaces.
class Patriarchs final : public BuildingGame {
  // Eight foundations, the waste and the stock are added before the spaces and take indices 0 to
  // 9.
  static constexpr PileGroup SPACES{10, 18};
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,      help_fnd_lr_half_ace_to_king, help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(474, 474);
    gameHelpText = helpText;
    // Cards may be taken back from a foundation, but the Ace or King at its bottom has to stay.
    AddUpAndDownFoundations(*this, Column{.count = 4, .x = 12, .y = 6, .pitch = 108},
                            Column{.count = 4, .x = 391, .y = 6, .pitch = 108},
                            OpenFoundation().TakeIf(LeavesBottomCard));
    LabelEach(*this, help_lbl_foundations, {EIGHT_FOUNDATIONS[2], EIGHT_FOUNDATIONS[6]});
    AddWasteAndStock(
        {.stock = {BySide({.left = 161, .right = 244}), 366}, .waste = {BySide({.left = 244, .right = 161}), 366}},
        {.redeals = 1});
    AddPiles(Grid{.count = 9, .columns = 3, .x = 127, .y = 38, .pitchX = 77, .pitchY = 102}, Slot::OUTLINE, ONE_SPOT,
             TopCardOnly());
    AddHelpLabel(help_lbl_working_spaces_v, SPACES[0], SPACES[5]);
    working = SPACES;
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  // DealAcesAndKings runs first, as an argument, and hands on the pack without the eight cards it
  // laid out.
  void AddItemContents() override { DealOut(DealAcesAndKings(*this), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Patriarchs)

}  // namespace baize::games
