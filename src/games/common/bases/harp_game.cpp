/*
 * Lays out and deals the two-pack board by pile numbers that must match the order of adding: the
 * top row has to fill 0 to 9, with the stock at 9, before the working piles take 10 to 19. Dealing
 * and the redeal limit both look piles up by these numbers.
 */
#include "games/common/bases/harp_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

constexpr int STOCK = 9;
constexpr PileGroup WORKING{10, 19};
constexpr int REDEALS = 1;

}  // namespace

void HarpGame::AddHarpBoard(Click turn, const RuleSettings& working) {
  UpdateReqSize(854, ByShape({.portrait = 714, .landscape = 522}));
  AddTopRow(*this, 2, {.left = 190, .right = 6}, {.turn = turn, .slot = Slot::REDEAL});
  AddPiles(Row{.count = WORKING.Count(), .x = 18, .y = 126, .pitch = 83}, Slot::OUTLINE,
           SouthEqual(ByShape({.portrait = 15, .landscape = 9})), working);
  AddHelpLabel(help_lbl_working_stacks, WORKING.first, WORKING[8]);
  SetCompleter<KlondikeCompleter>();
}

void HarpGame::DealHarp(Portion first, Portion step) {
  Pile deck = MakeDeck(2);
  // The stairs are dealt first, because the stock takes whatever they leave.
  DealStairs(deck, Stacks(WORKING), first, step);
  DealRest(deck, Stack(STOCK));
}

void HarpGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  LimitRedeals(Stack(STOCK), REDEALS);
}

}  // namespace baize::games
