/*
 * Prices, sells and selects the tiles of one grid, writing through to the option and the list of
 * unlocked tiles that its owner passed in. Nothing here emits changed; the owner does.
 */
#include "app/panels/selectable_thumbs.h"

#include <algorithm>

#include "app/progress/game_statistics.h"
#include "core/game_options.h"

namespace baize {

// The test for free tiles comes first, so a grid without prices, where all are free, never reaches
// its null list.
int SelectableThumbs::CostInGems(int num) const {
  return num < price.free || std::ranges::count(*price.unlocked, num) > 0 ? 0 : price.cost;
}

bool SelectableThumbs::IsInteractable(int num) const {
  if (num < 0 || num >= count) return false;
  const int cost = CostInGems(num);
  return cost == 0 || cost <= GameStatistics::GemsAvailable();
}

void SelectableThumbs::Buy(int num) {
  const int cost = CostInGems(num);
  // Keeps an owned tile from being listed twice.
  if (cost == 0) return;
  GameStatistics::userGemsSpent += cost;
  price.unlocked->push_back(num);
  GameStatistics::Flush();
}

void SelectableThumbs::Choose(int num) {
  option = num;
  GameOptions::Flush();
}

QList<int> SelectableThumbs::Costs() const {
  QList<int> costs;
  for (int num = 0; num < count; ++num) costs.append(CostInGems(num));
  return costs;
}

QList<bool> SelectableThumbs::Interactable() const {
  QList<bool> interactable;
  for (int num = 0; num < count; ++num) interactable.append(IsInteractable(num));
  return interactable;
}

}  // namespace baize
