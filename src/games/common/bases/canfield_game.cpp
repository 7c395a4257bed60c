/*
 * Supplies the places, piles and rules of a Canfield board as separate steps, which a game calls
 * in the order that its pile indices need. The working piles take their rules from outside, and
 * AddCanfieldRules makes the usual ones.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {

Places CanfieldGame::FoundationPlaces() {
  return Row{.count = 4, .x = BySide({.left = 210, .right = 12}), .y = 6, .pitch = 83};
}

StockSite CanfieldGame::StockPlaces() { return WasteBeside({BySide({.left = 6, .right = 459}), 171}); }

void CanfieldGame::AddStockAndReserve(StockUse use, const StockSite& site) {
  AddWasteAndStock(site, use);
  AddReserve({{BySide({.left = 47, .right = 418}), 6}}, Slot::OUTLINE, SQUARED);
}

Places CanfieldGame::WorkingPlaces() {
  return Row{.count = 4, .x = BySide({.left = 210, .right = 12}), .y = 127, .pitch = 83};
}

void CanfieldGame::AddCanfieldPiles(PileRules rules, const Places& places) {
  UpdateReqSize(545, 421);
  AddWorkingPiles(places, South(6), rules);
  SetCompleter<KlondikeCompleter>();
}

DropTest CanfieldGame::FillsFromWasteOrReserve() const {
  // The test holds `this` and looks up the waste and the reserve at each drop, so the rules can be
  // made before those piles are added.
  return WhenEmpty(
      [this](const DropAttempt& drop) { return drop.source.index == waste || reserve.Contains(drop.source); });
}

CardRules& CanfieldGame::AddCanfieldRules(Sequence order) {
  // DropEmpty::ANY lets every rank into a space, and the added test then narrows down where it may
  // come from.
  return AddRules<OpenPileRules>(RunsInOrder(order, DropEmpty::ANY).DropIf(FillsFromWasteOrReserve()));
}

}  // namespace baize::games
