/*
 * Deals one card to each of twelve piles and keeps the rest in a stock that serves two ends: a
 * click deals a row across the piles, and PostAction draws on it to fill spaces after a move.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Blockade: the stock is dealt across twelve piles built in suit, and fills each space that a move leaves.
class Blockade final : public BuildingGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,         help_ws_suit_desc,
                                       help_ws_multi_move, help_gen_empty_auto_from_stk, help_stk_deal_ws};

  void AddGameItems() override {
    UpdateReqSize(930, ByShape({.portrait = 714, .landscape = 522}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 237, .right = 36}), .y = 6, .pitch = 83});
    // Spaces stay open once the stock has run out, and then DropEmpty::ANY decides what may go
    // there.
    AddWorkingPiles(Row{.count = 12, .x = 6, .y = 126, .pitch = 77}, South(ByShape({.portrait = 15, .landscape = 9})),
                    BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY));
    stock = AddStack({BySide({.left = 36, .right = 814}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, working),
                     help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeMergedPacks(), {.eachWorking = 1}); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // Only a move triggers the refill; a space that is there after another kind of action stays
    // until the next move. The base class handles the action first.
    if (action == GameAction::MOVE) RefillSpaces(*this, working, {stock});
  }
};

}  // namespace

BAIZE_GAME(Blockade)

}  // namespace baize::games
