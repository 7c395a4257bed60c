/*
 * Lays out a two-pack board and deals it. Piles are known by index in the order they are added, so
 * the top row goes in first to fill 0 to 9, and the three tiers become 10 to 21.
 */
#include "games/common/game.h"
#include "games/common/shared_help.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Le Chateau: two packs, with twelve open piles set out in three tiers.
class LeChateau final : public CardGame {
  static constexpr int STOCK = 9;
  static constexpr PileGroup WORKING{10, 21};

  void AddGameItems() override {
    UpdateReqSize(854, 674);
    gameHelpText = TWO_PACK_ONE_PASS_HELP;
    AddTopRow(*this, 2, {.left = 190, .right = 6});
    AddPiles(Join({Row{.count = 3, .x = 222, .y = 126, .pitch = 166}, Row{.count = 4, .x = 139, .y = 266, .pitch = 166},
                   Row{.count = 5, .x = 56, .y = 406, .pitch = 166}}),
             Slot::OUTLINE, South(5), KlondikePiles(DropEmpty::ANY));
    // The middle two piles of the second tier, which runs from 13 to 16.
    AddHelpLabel(help_lbl_working_stacks, WORKING[4], WORKING[5]);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Takes 12 x 5 = 60 of the 104 cards, which leaves 44 for the stock.
    DealEach(deck, Stacks(WORKING), {.up = 5});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(LeChateau)

}  // namespace baize::games
