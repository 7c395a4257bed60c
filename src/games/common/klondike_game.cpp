/*
 * Sets up the Klondike board for either side of the stock and either screen shape, and deals a
 * pack onto it. The deal finds its piles by index, so the board must be built first.
 */
#include "games/common/klondike_game.h"

#include "games/common/game.h"

namespace baize::games {
namespace {

// These indexes follow the order in which AddKlondikeBoard adds the piles, with the foundations at
// 0 to 3.
constexpr int WASTE = 4;
constexpr int STOCK = 5;
constexpr PileGroup WORKING{6, 12};

}  // namespace

void KlondikeGame::AddKlondikeBoard(Click turn) {
  const int width = ByShape({.portrait = 545, .landscape = 599});
  UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
  AddPiles(Row{.count = 4, .x = BySide({.left = width - 338, .right = 6}), .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
           OpenFoundation(), help_lbl_foundations);
  if (turn == Click::DEAL3) {
    // With the stock on the right, this fanned waste starts 27 further left than the squared one,
    // which gives its cards room to spread.
    AddStack({BySide({.left = 92, .right = width - 199}), 15}, Slot::OUTLINE, East(2), TopCardOnly());
  } else {
    AddStack({BySide({.left = 92, .right = width - 172}), 6}, Slot::OUTLINE, SQUARED, TopCardOnly());
  }
  AddStack({BySide({.left = 6, .right = width - 86}), 6}, Slot::REDEAL, SQUARED, Stock(turn, WASTE));
  AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  AddPiles(ByShape<Row>({.portrait = {.count = 7, .x = 6, .y = 127, .pitch = 77},
                         .landscape = {.count = 7, .x = 6, .y = 117, .pitch = 86}}),
           Slot::OUTLINE, South(ByShape({.portrait = 12, .landscape = 6})),
           BuildAltColorRuns(DropEmpty::KING).SetClick(Click::SHOW), help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void KlondikeGame::AddItemContents() {
  Pile deck = MakeDeck();
  DealStairs(deck, Stacks(WORKING), {.up = 1}, {.down = 1});
  DealRest(deck, Stack(STOCK));
}

}  // namespace baize::games
