/*
 * Plays two packs onto foundations that build both up and down, from twenty piles that are covered
 * again by the stock. Clicking the stock deals over the working piles, while a pile that has been
 * emptied is refilled from the stock by itself after an action. The foundations take the first
 * eight pile numbers, so they must be added before the working piles and the stock.
 */
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Twenty: play what you can from twenty piles before the stock covers them all again.
class Twenty final : public CardGame {
  static constexpr PileGroup WORKING{8, 27};
  static constexpr int STOCK = 28;
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,      help_fnd_lr_half_ace_to_king, help_stk_deal_ws,
                                       help_ws_no_move, help_gen_empty_auto_from_stk};

  void AddGameItems() override {
    UpdateReqSize(712, 450);
    gameHelpText = helpText;
    AddUpAndDownFoundations(*this, Column{.count = 4, .x = BySide({.left = 540, .right = 6}), .y = 6, .pitch = 111},
                            Column{.count = 4, .x = BySide({.left = 626, .right = 92}), .y = 6, .pitch = 111},
                            OpenWithoutTwins());
    AddHelpLabel(help_lbl_foundations, EIGHT_FOUNDATIONS[0], EIGHT_FOUNDATIONS[5]);
    AddPiles(
        Grid{.count = 20, .columns = 5, .x = BySide({.left = 101, .right = 187}), .y = 6, .pitchX = 86, .pitchY = 111},
        Slot::OUTLINE, SQUARED, Cell(), help_lbl_working_stacks_v);
    AddStack({BySide({.left = 6, .right = 626}), 165}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Twenty of the 104 cards are dealt and 84 remain, enough for four full rounds with four cards
    // over if no gap needs refilling. Each refill shortens that supply.
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Refilling follows every action, so gaps last only once the stock has run out.
    RefillSpaces(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Twenty)

}  // namespace baize::games
