/*
 * Adds piles by role and notes the indices of each role in the members, from which the deal, the
 * gathering and the upkeep after an action then work. The order in which a game calls the Add
 * methods decides the indices of its piles. PostAction does only the upkeep that the board's
 * set-up has switched on.
 */
#include "games/common/bases/building_game.h"

#include <utility>

#include "games/common/redeal_button.h"

namespace baize::games {

StockSite WasteBeside(Place stock, int pitch) {
  // At the default pitch a stock on the left at x = 6 has its waste at 92, and one on the right at
  // 459 has it at 373.
  return {.stock = stock, .waste = {stock.x + BySide({.left = pitch, .right = -pitch}), stock.y}};
}

void BuildingGame::AddFoundations(const Places& places, const RuleSettings& rules, Slot slot) {
  foundations = AddPiles(places, slot, SQUARED, rules, help_lbl_foundations);
}

void BuildingGame::AddStartRankFoundations(const Places& places, const RuleSettings& rules) {
  AddFoundations(places, rules, Slot::FOUNDATION);
  showsStartRank = true;
}

void BuildingGame::AddWorkingPiles(const Places& places, Spread spread, PileRules rules, Slot slot) {
  working = AddPiles(places, slot, spread, rules, help_lbl_working_stacks);
}

void BuildingGame::AddWorkingRows(const Row& upper, const Row& lower, Spread spread, PileRules rules) {
  working = AddPiles(Join({upper, lower}), Slot::OUTLINE, spread, rules);
  // With four piles in the upper row, this label ends at working[3] and the next begins at
  // working[4].
  AddHelpLabel(help_lbl_working_stacks, working.first, working[upper.count - 1]);
  AddHelpLabel(help_lbl_working_stacks, working[upper.count], working.last);
}

void BuildingGame::AddReserve(const Places& places, Slot slot, Spread spread) {
  reserve = AddPiles(places, slot, spread, TopCardOnly(), help_lbl_reserve);
}

void BuildingGame::AddWasteAndStock(const StockSite& site, StockUse use) {
  // The waste comes first because the stock's rules need its index.
  waste = AddStack(site.waste, Slot::OUTLINE, site.wasteSpread, TopCardOnly());
  stock = AddStack(site.stock, use.redeals > 0 ? Slot::REDEAL : Slot::STOCK, SQUARED, Stock(use.turn, waste));
  AddHelpLabel(help_lbl_stock, waste, stock);
  // Without redeals the limit stays unset, and PostAction then leaves the stock's slot alone.
  if (use.redeals > 0) redealLimit = use.redeals;
}

void BuildingGame::AddRedealButton(Place place, Spread spread, HelpKey label, int redeals,
                                   std::function<void()> redeal) {
  const bool counted = redeals != StockUse::WITHOUT_LIMIT;
  stock = AddStack(place, Slot::REDEAL, spread, AddRules<RedealButtonRules>({}, counted, std::move(redeal)), label);
  // Set even for WITHOUT_LIMIT, so that PostAction still looks after the button's slot.
  redealLimit = redeals;
}

void BuildingGame::DealOut(Pile deck, OpeningDeal deal) {
  Deal(deck, Stack(foundations.first), {.up = deal.firstFoundation});
  DealEach(deck, Stacks(reserve), {.up = deal.eachReserve});
  DealEach(deck, Stacks(working), {.up = deal.eachWorking});
  if (stock != Pile::OFF_BOARD) DealRest(deck, Stack(stock));
}

void BuildingGame::GatherWorkingPiles(Pile& heap, Face face) {
  // Working from the last pile back leaves the first pile's cards on top of the heap. REVERSE
  // turns the order within a pile, so A, B, C from the bottom lies as C, B, A and gives up A
  // first.
  for (int index = working.last; index >= working.first; --index) Stack(index).MoveAll(heap, MoveOrder::REVERSE, face);
}

void BuildingGame::RedealWorkingPiles(Pile& heap, int cardsEach) {
  for (Pile& pile : Stacks(working)) heap.Move(pile, cardsEach, MoveOrder::REVERSE, Face::UP);
}

void BuildingGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  // This asks whether a limit was set, not whether it is above zero, so a limit of 0 is applied
  // too.
  if (redealLimit) LimitRedeals(Stack(stock), *redealLimit);
  if (showsStartRank) ShowStartRank(Stacks(foundations));
  if (refillsSpaces) RefillSpaces(*this, working, {waste, stock});
}

}  // namespace baize::games
