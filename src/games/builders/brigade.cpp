/*
 * Places the Aces on the foundations and deals the other 48 cards: 7 piles of 5 take 35, and the
 * remaining 13 form the stock, which can be gone through without limit.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Brigade: seven open piles of five are built in any suit, helped by a small stock that redeals for ever.
class Brigade final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1, help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(599, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 261, .right = 6}), .y = 6, .pitch = 83}, Foundation());
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 513}), 6}), {.redeals = StockUse::WITHOUT_LIMIT});
    // The fan is squeezed into the room of 12 or 6 full steps, so a pile that grows long stays
    // within the board's height in either shape.
    AddWorkingPiles(Row{.count = 7, .x = 6, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 86},
                    South(ByShape({.portrait = 12, .landscape = 6})), BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // The Aces are placed apart from the pack dealt next, which therefore has to begin at the Two.
    StartWithShuffledAces(Stacks(foundations));
    DealOut(MakeDeck(TWO, KING), {.eachWorking = 5});
  }
};

}  // namespace

BAIZE_GAME(Brigade)

}  // namespace baize::games
