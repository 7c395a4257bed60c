/*
 * Combines a one-pack top row with seven open columns that follow Yukon moves. The top row is
 * added first, and the deal relies on the pile numbers that result.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Australian: open piles, built down in suit and moved as in Yukon, with one pass through a stock.
class Australian final : public CardGame {
  // The top row fills piles 0 to 5 with the stock as its last, so the columns start at 6.
  static constexpr int STOCK = 5;
  static constexpr PileGroup WORKING{6, 12};
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_suit_desc,
      help_ws_multi_move_any, help_gen_empty_king_seq,     help_stk_turn_1, help_stk_redeal_none, help_hint,
      help_hint_long_stacks};

  void AddGameItems() override {
    UpdateReqSize(545, 613);
    gameHelpText = helpText;
    AddTopRow(*this, 1, {.left = 207, .right = 6});
    AddPiles(Row{.count = 7, .x = 6, .y = 127, .pitch = 77}, Slot::OUTLINE, South(12), YukonPiles(Drop::DESC_SUIT),
             help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Seven columns of four use 28 cards, and the other 24 form the stock.
    DealEach(deck, Stacks(WORKING), {.up = 4});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Australian)

}  // namespace baize::games
