/*
 * Runs a two-pack game that alternates between placing a batch of stock cards and playing from the
 * working piles. A click on the stock fills the holding pile, and while that pile has cards the
 * working piles are locked and the stock refuses another click. The stock's deal count also marks
 * the phase: until the first batch, gaps are refilled from the stock after each action, and from
 * then on they are left to the player.
 */
#include "games/common/figures.h"
#include "games/common/game.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Sly Fox: place twenty cards at a time wherever you like; only then may the piles be played from again.
class SlyFox final : public CardGame {
  static constexpr PileGroup WORKING{8, 27};
  static constexpr int HOLDING = 28;
  static constexpr int STOCK = 29;
  static constexpr int BATCH = 20;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_slyfox,
                                       help_ws_no_move,
                                       help_stk_slyfox,
                                       help_stk_slyfox_2,
                                       help_stk_slyfox_3,
                                       help_stk_slyfox_4};

  struct StockRules final : CardRules {
    // The holding pile must be used up before the next batch, so two batches never mix. Counting
    // the deal is more than bookkeeping: PostAction reads the count and stops refilling gaps once
    // it leaves zero.
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      if (stack.IsEmpty() || !game.Stack(HOLDING).IsEmpty()) return ClickResult::NONE;
      stack.Move(game.Stack(HOLDING), BATCH, MoveOrder::REVERSE, Face::UP);
      ++stack.dealCount;
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(688, 438);
    gameHelpText = helpText;
    AddUpAndDownFoundations(*this, Column{.count = 4, .x = BySide({.left = 104, .right = 6}), .y = 6, .pitch = 108},
                            Column{.count = 4, .x = BySide({.left = 602, .right = 504}), .y = 6, .pitch = 108},
                            Foundation());
    LabelEach(*this, help_lbl_foundations, {EIGHT_FOUNDATIONS[2], EIGHT_FOUNDATIONS[6]});
    // Two locks work together here: the first keeps cards in place while the holding pile is
    // occupied, and the second stops cards from moving between working piles even when it is
    // empty.
    AddPiles(
        Grid{.count = 20, .columns = 5, .x = BySide({.left = 187, .right = 89}), .y = 6, .pitchX = 83, .pitchY = 108},
        Slot::OUTLINE, SQUARED,
        BuildSingly(Drop::ANY, DropEmpty::ANY).TakeIf(TakenOnceEmpty(HOLDING)).DropIf(NeverFrom(WORKING)),
        help_lbl_working_stacks_v);
    AddStack({BySide({.left = 6, .right = 602}), 177}, Slot::OUTLINE, SQUARED, TopCardOnly());
    AddStack({BySide({.left = 6, .right = 602}), 66}, Slot::STOCK, SQUARED, AddRules<StockRules>());
    AddHelpLabel(help_lbl_stock, HOLDING, STOCK);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = DealAcesAndKings(*this);
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  // This runs after the stock click too, so the count is already 1 when the first batch lands, and
  // gaps opened later stay empty until the player fills them.
  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (Stack(STOCK).dealCount == 0) RefillSpaces(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(SlyFox)

}  // namespace baize::games
