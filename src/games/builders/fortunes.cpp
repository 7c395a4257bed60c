/*
 * Sets up a one-pack game on two rows of six squared piles, with one card dealt to each and 40
 * left for a single pass through the stock. Single cards build down in suit. After a move,
 * PostAction fills the spaces from the waste and the stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Fortune's Favor: one pack on twelve piles built in suit, whose spaces are filled after every move.
class Fortunes final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations,  help_rules,      help_fnd_ace_to_king, help_ws_suit_desc,
      help_ws_single_move, help_gen_empty_auto_from_stk, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(522, 348);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 187, .right = 6}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 436}), 6}));
    AddWorkingPiles(Grid{.count = 12, .columns = 6, .x = 6, .y = 126, .pitchX = 86, .pitchY = 111}, SQUARED,
                    BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 1}); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // Only a move triggers the refill, and it runs after the base class has done its own work.
    if (action == GameAction::MOVE) RefillSpaces(*this, working, {waste, stock});
  }
};

}  // namespace

BAIZE_GAME(Fortunes)

}  // namespace baize::games
