#include "games/common/bases/ten_pile_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

constexpr int STOCK = 9;
constexpr PileGroup WORKING{10, 19};

}  // namespace

void TenPileGame::AddTenPileBoard(const Measures& measures, const RuleSettings& working) {
  UpdateReqSize(measures.width, ByShape({.portrait = 618, .landscape = 426}));
  AddTopRow(*this, 2, measures.foundationsX);
  AddPiles(Row{.count = WORKING.Count(), .x = measures.pilesX, .y = 126, .pitch = measures.pitch}, Slot::OUTLINE,
           South(ByShape({.portrait = 12, .landscape = 6})), working, help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void TenPileGame::DealTenPiles(Portion portion) {
  Pile deck = MakeDeck(2);
  DealEach(deck, Stacks(WORKING), portion);
  DealRest(deck, Stack(STOCK));
}

}  // namespace baize::games
