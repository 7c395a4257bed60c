/*
 * Deals two packs to a square of sixteen piles and a stock, and works out from the cards
 * themselves which way each pile is being built. No direction is stored, so there is none to reset
 * when a pile is emptied or a move is taken back.
 */
#include "games/common/bases/building_game.h"
#include "games/common/whole_suit_foundations.h"

namespace baize::games {
namespace {

// British Square: each suit goes up to its King and back down, fed by sixteen piles that keep the direction you choose.
class BritishSquare final : public BuildingGame {
  // The foundations have to be the first piles added, since their rules take these fixed numbers.
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_british_square,     help_ws_british_square,
                                       help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(516, 552);
    gameHelpText = helpText;
    const int x = BySide({.left = 184, .right = 6});
    AddFoundations(Row{.count = 4, .x = x, .y = 6, .pitch = 83},
                   WholeSuitFoundation(FOUNDATIONS).SetTake(Take::SINGLE).DropIf(ClimbsThenDescends));
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 430}), 279}));
    working =
        AddPiles(Grid{.count = 16, .columns = 4, .x = x, .y = 117, .pitchX = 83, .pitchY = 108}, Slot::OUTLINE, SQUARED,
                 BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(HoldsAtMost(SUIT_SIZE)).DropIf(KeepsDirection),
                 help_lbl_working_stacks_v);
    SetCompleter<SecondPackCompleter>(KlondType::DESC_FND);
  }

  // One card on each of 16 piles leaves 88 of the 104 for the stock.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }

  static bool KeepsDirection(const DropAttempt& drop) {
    // Top against bottom shows the direction: a pile from Five up to Seven gives 2, so only the
    // Eight of the suit fits. A lone Five gives 0 and takes the Four or the Six.
    const int rise = drop.top.value - drop.target.BottomCard().value;
    const Direction direction = rise == 0 ? Direction::UP_OR_DOWN : rise > 0 ? Direction::UP : Direction::DOWN;
    return Builds({direction, Suits::SAME})(drop);
  }
};

}  // namespace

BAIZE_GAME(BritishSquare)

}  // namespace baize::games
