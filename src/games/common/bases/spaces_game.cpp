#include "games/common/bases/spaces_game.h"

#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {

Honeycomb::operator Places() const {
  return Join({Row{.count = 4, .x = x + pitchX / 2, .y = y, .pitch = pitchX},
               Row{.count = 5, .x = x, .y = y + pitchY, .pitch = pitchX},
               Row{.count = 4, .x = x + pitchX / 2, .y = y + 2 * pitchY, .pitch = pitchX}});
}

void SpacesGame::AddSpacesAndStock(const Layout& layout, const RuleSettings& spaceRules) {
  const PileGroup spaces = AddPiles(layout.spaces, layout.slot, layout.spread, spaceRules, help_lbl_working_spaces_v);
  AddStack(layout.stock, Slot::STOCK, SQUARED, Stock(Click::DEAL1_ONLY, spaces), help_lbl_stock);
}

void SpacesGame::AddNineSpacesBoard(const RuleSettings& spaceRules) {
  UpdateReqSize(335, 312);
  const Grid spaces{
      .count = 9, .columns = 3, .x = BySide({.left = 104, .right = 6}), .y = 6, .pitchX = 77, .pitchY = 102};
  AddSpacesAndStock({.spaces = spaces, .stock = {BySide({.left = 6, .right = 249}), 99}}, spaceRules);
}

void SpacesGame::AddItemContents() {
  const int stock = Stacks().Count() - 1;
  DealOpen(MakeDeck(packs), Stacks({0, stock - 1}), 1, Stack(stock));
}

}  // namespace baize::games
