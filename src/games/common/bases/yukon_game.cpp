#include "games/common/bases/yukon_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

constexpr PileGroup WORKING{4, 10};

}  // namespace

void YukonGame::AddYukonBoard(Drop building) {
  UpdateReqSize(545, 613);
  AddFoundationRow(*this, 4, 106);
  AddPiles(Row{.count = WORKING.Count(), .x = 6, .y = 127, .pitch = 77}, Slot::OUTLINE, South(12), YukonPiles(building),
           help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void YukonGame::AddItemContents() {
  Pile deck = MakeDeck();
  Deal(deck, Stack(WORKING.first), {.up = 1});
  DealStairs(deck, Stacks({WORKING[1], WORKING.last}), {.down = 1, .up = 5}, {.down = 1});
}

}  // namespace baize::games
