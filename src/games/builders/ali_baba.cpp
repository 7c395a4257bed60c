/*
 * Builds a board of ten columns with four foundations, a waste and a stock, then deals a single
 * pack face up to the columns and leaves the rest for the stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Ali Baba: the forty thieves from one pack, with runs that may move.
class AliBaba final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_suit_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(857, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = helpText;
    // Foundations and stock change sides together: with the foundations at 510 the stock is at 6,
    // and with them at 6 it is at 771. Changing one alone could make them overlap.
    AddFoundations(Row{.count = 4, .x = BySide({.left = 510, .right = 6}), .y = 6, .pitch = 86});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 771}), 6}));
    AddWorkingPiles(Row{.count = 10, .x = 6, .y = 126, .pitch = 86}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  // Ten piles of four use 40 cards, so 12 of the 52 remain to be turned.
  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(AliBaba)

}  // namespace baize::games
