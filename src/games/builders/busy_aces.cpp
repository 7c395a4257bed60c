#include "games/common/building_game.h"

namespace baize::games {
namespace {

// Busy Aces: Forty Thieves on twelve piles that start with one card each.
class BusyAces final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(700, 674);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = 24, .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 614}), 192}));
    const int x = BySide({.left = 208, .right = 6});
    AddWorkingRows(Row{.count = 6, .x = x, .y = 126, .pitch = 83}, Row{.count = 6, .x = x, .y = 406, .pitch = 83},
                   South(5), BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY).SetClick(Click::SHOW));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(BusyAces)

}  // namespace baize::games
