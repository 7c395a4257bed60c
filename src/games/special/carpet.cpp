/*
 * Lays four rows of five single-card places and keeps them supplied after each action. A gap moves
 * along its row towards the stock, where the waste or the stock fills it. The layout is mirrored
 * with the stock's side, so the refill code needs no case for left or right.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/laid_out_deals.h"

namespace baize::games {
namespace {

// Carpet: play from a carpet of twenty cards, whose rows close up and are filled from the stock's side.
class Carpet final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup CARPET{4, 23};
  static constexpr int WASTE = 24;
  static constexpr int STOCK = 25;
  static constexpr int ROW_LENGTH = 5;
  static constexpr std::array helpText{
      help_objective,  help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_carpet,
      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 471, .landscape = 643}), ByShape({.portrait = 561, .landscape = 450}));
    gameHelpText = helpText;
    // The landscape shape is 643 - 471 = 172 wider, to hold stock and waste beside the carpet.
    // Only left-hand positions add the shift.
    const int shift = ShiftForWideStock(172);
    AddPiles(Column{.count = 4, .x = BySide({.left = 385 + shift, .right = 6}), .y = 6, .pitch = 108}, RankSlot(ACE),
             SQUARED, Foundation(Drop::ASC_SUIT, DropEmpty::ANY), help_lbl_foundations);
    // A negative pitch lays the row from right to left, so the first place of each row is nearest
    // the stock on either side.
    AddPiles(Grid{.count = 20,
                  .columns = ROW_LENGTH,
                  .x = BySide({.left = 6 + shift, .right = 392}),
                  .y = 27,
                  .pitchX = BySide({.left = 75, .right = -75}),
                  .pitchY = 100},
             Slot::OUTLINE, Squared(0), TopCardOnly());
    AddHelpLabel(help_lbl_carpet, CARPET[0], CARPET[18]);
    const int y = ByShape({.portrait = 450, .landscape = 168});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 134, .right = 220}),
                                         .landscape = BySide({.left = 6, .right = 557})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 220, .right = 134}),
                                         .landscape = BySide({.left = 92, .right = 471})}),
                                y}});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealAroundAces(*this, FOUNDATIONS, CARPET, STOCK); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // Walking backward carries a gap to the head of its row in one pass.
    for (int i = CARPET.Count() - 1; i >= 0; --i) {
      if (i % ROW_LENGTH == 0) {
        // The waste is named before the stock, so a turned card is used ahead of a fresh one.
        RefillSpaces(*this, CARPET[i], {WASTE, STOCK});
      } else {
        // With a gap at place 3, cards move from 2 to 3, from 1 to 2 and from 0 to 1, and then
        // place 0 is filled. Walking forward would leave the gap at place 2.
        RefillSpaces(*this, CARPET[i], {CARPET[i - 1]});
      }
    }
  }
};

}  // namespace

BAIZE_GAME(Carpet)

}  // namespace baize::games
