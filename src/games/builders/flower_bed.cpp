#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Flower Garden: six beds of six cards, between which runs move in any suit, and a stock that redeals for ever.
class FlowerBed final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(513, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 178, .right = 6}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 427}), 6}), {.redeals = StockUse::WITHOUT_LIMIT});
    AddWorkingPiles(Row{.count = 6, .x = 6, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 86},
                    South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 6}); }
};

}  // namespace

BAIZE_GAME(FlowerBed)

}  // namespace baize::games
