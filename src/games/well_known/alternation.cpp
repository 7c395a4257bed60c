/*
 * Sets up a two-pack game with foundations, waste, stock and seven columns, and deals the columns
 * in an open-and-closed pattern. Piles are numbered in the order they are added, and the deal
 * finds the stock and the columns by those numbers.
 */
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Alternation: two packs on seven piles in which every other card is face down.
class Alternation final : public CardGame {
  // Eight foundations take 0 to 7 and the waste 8, so the stock is 9 and the columns begin at 10.
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 16};
  static constexpr int HIDDEN_CARDS = 3;

  void AddGameItems() override {
    UpdateReqSize(723, ByShape({.portrait = 708, .landscape = 516}));
    gameHelpText = TWO_PACK_ONE_PASS_HELP;
    AddPiles(Row{.count = 8, .x = 24, .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED, OpenFoundation(),
             help_lbl_foundations);
    AddWasteAndStock(*this, {BySide({.left = 6, .right = 637}), 219});
    AddPiles(Row{.count = 7, .x = BySide({.left = 182, .right = 6}), .y = 126, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 15, .landscape = 9})), KlondikePiles(DropEmpty::ANY), help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    for (Pile& pile : Stacks(WORKING)) {
      Deal(deck, pile, {.up = 1});
      // Each round puts a hidden card under an open one, so with the first card a pile holds 1 + 3
      // * 2 = 7 and its top card is open. Seven piles use 49 of the 104 cards, and 55 are left for
      // the stock.
      for (int i = 0; i < HIDDEN_CARDS; ++i) Deal(deck, pile, {.down = 1, .up = 1});
    }
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Alternation)

}  // namespace baize::games
