/*
 * Sets up a one-pack Klondike board with six columns in place of seven, and gives the stock a
 * redeal slot. The layout is adjusted to the window's shape, and the redeal limit is applied after
 * each action.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Blind Alleys: Klondike on six short piles, with one redeal.
class BlindAlleys final : public CardGame {
  // The top row takes piles 0 to 5 with the stock last, so the columns begin at 6.
  static constexpr int STOCK = 5;
  static constexpr PileGroup WORKING{6, 11};
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    const int width = ByShape({.portrait = 525, .landscape = 531});
    UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    // Counting back from the width keeps the .left position 338 from the right edge in both
    // shapes: 187 in portrait and 193 in landscape.
    AddTopRow(*this, 1, {.left = width - 338, .right = 6}, {.slot = Slot::REDEAL});
    AddPiles(Row{.count = 6,
                 .x = ByShape({.portrait = 12, .landscape = 15}),
                 .y = ByShape({.portrait = 127, .landscape = 117}),
                 .pitch = 86},
             Slot::OUTLINE, South(ByShape({.portrait = 12, .landscape = 6})), KlondikePiles(DropEmpty::ANY),
             help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Six columns of three use 18 cards, and 34 go to the stock.
    DealEach(deck, Stacks(WORKING), {.down = 2, .up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // The stock starts with the redeal slot, so this call is what holds it to one pass more.
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(BlindAlleys)

}  // namespace baize::games
