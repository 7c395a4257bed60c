/*
 * Builds four foundations down and four up, from ranks fixed by the first card dealt. That card
 * goes to the first foundation; PostAction then reads it and marks the starting rank on the empty
 * slots, which the drop rules consult when a new pile is begun. Waste cards can be parked on 22
 * piles of up to two or in four cells, and pile numbers tie all these groups together.
 */
#include "games/common/bases/building_game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Grandmother: build down from a dealt rank and up from the next, parking waste cards on piles of two and in cells.
class Grandmother final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr PileGroup DOWNWARD{0, 3};
  static constexpr PileGroup UPWARD{4, 7};
  static constexpr PileGroup WORKING{8, 29};
  static constexpr int WASTE = 34;
  static constexpr std::array helpText{
      help_objective,       help_obj_all_to_foundations, help_obj_2pack,         help_rules,
      help_fnd_grandmother, help_gen_wrap_ace,           help_fnd_grandmother_2, help_gen_wrap_king,
      help_ws_from_stock,   help_ws_grandfather,         help_ws_no_move,        help_gen_empty_auto_from_stk_only,
      help_cell_from_stk,   help_stk_turn_1_only,        help_stk_redeal_none};

  struct CustomCompleter final : KlondikeCompleter {
    using KlondikeCompleter::KlondikeCompleter;
    // Upward piles start one rank above the dealt card, so the lowest value is taken from the
    // first of them and not assumed to be an Ace.
    int GetLowestVal() override { return GetFirstVal(game.Stack(UPWARD.first)); }
  };

  static bool BuildsItsWay(const DropAttempt& drop) {
    // An empty pile passes this test; the slot rank and twin checks decide what may start it.
    // After that, the pile number selects the direction.
    return !drop.top ||
           (UPWARD.Contains(drop.target) ? UP_IN_SUIT_WRAPPED : DOWN_IN_SUIT_WRAPPED).Follows(drop.card, drop.top);
  }

  void AddGameItems() override {
    UpdateReqSize(821, 560);
    gameHelpText = helpText;
    foundations = AddPiles(Join({Column{.count = 4, .x = BySide({.left = 649, .right = 6}), .y = 36, .pitch = 111},
                                 Column{.count = 4, .x = BySide({.left = 735, .right = 92}), .y = 36, .pitch = 111}}),
                           Slot::FOUNDATION, SQUARED,
                           Foundation(Drop::ANY, DropEmpty::ANY)
                               .DropIf(HoldsAtMost(SUIT_SIZE))
                               .DropIf(BuildsItsWay)
                               .DropIf(StartsWithSlotRank)
                               .DropIf(NoTwinStart(FOUNDATIONS)));
    AddHelpLabel(help_lbl_foundations, DOWNWARD[0], UPWARD[1]);
    const int x = BySide({.left = 160, .right = 205});
    AddPiles(Join({Grid{.count = 12, .columns = 6, .x = x, .y = 6, .pitchX = 77, .pitchY = 140},
                   Grid{.count = 10, .columns = 5, .x = x + 38, .y = 286, .pitchX = 77, .pitchY = 140}}),
             Slot::OUTLINE, South(1),
             BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(ComesFrom(WASTE)).DropIf(HoldsAtMost(2)));
    AddHelpLabel(help_lbl_working_stacks_v, WORKING[12], WORKING[16]);
    AddPiles(
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 6, .right = 667}), .y = 294, .pitchX = 77, .pitchY = 102},
        Slot::OUTLINE, ONE_SPOT, Cell().DropIf(ComesFrom(WASTE)), help_lbl_cells);
    AddWasteAndStock(
        {.stock = {BySide({.left = 24, .right = 717}), 6}, .waste = {BySide({.left = 24, .right = 717}), 117}},
        {.turn = Click::DEAL1_ONLY});
    // The cells are left out of this group, so the base class does not refill them.
    working = WORKING;
    refillsSpaces = true;
    SetCompleter<CustomCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  // One foundation card and 22 working cards leave 81 for the stock.
  void AddItemContents() override { DealOut(MakeDeck(2), {.firstFoundation = 1, .eachWorking = 1}); }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // This runs after each action so that the marked ranks keep up with the first foundation.
    ShowStartRank(Stacks(DOWNWARD));
    const Card base = Stack(DOWNWARD.first).BottomCard();
    // A dealt Seven marks the upward slots with Eight, and a King wraps round to Ace. If the first
    // foundation is empty there is no rank to show, and the slots return to a plain outline.
    for (Pile& pile : Stacks(UPWARD)) pile.baseNum = base ? RankSlot(WrapRank(base.value + 1)) : Slot::OUTLINE;
  }
};

}  // namespace

BAIZE_GAME(Grandmother)

}  // namespace baize::games
