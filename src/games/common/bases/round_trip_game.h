// Two short packs, in which each suit climbs to its Ace on one foundation and then comes back down.
#pragma once

#include <span>

#include "games/common/bases/building_game.h"

namespace baize::games {

class RoundTripGame : public BuildingGame {
 protected:
  struct Table {
    std::span<const int> order;  // the ranks of a foundation from the bottom up; the first is the lowest of the pack
    int foundationX;
    int wasteX;
    int stockX;
    Places working;
    Spread spread;
  };

  void AddRoundTripBoard(const Table& table);
  void AddItemContents() override;
  std::optional<PartPacks> CardsInPlay() const override;

 private:
  static constexpr PileGroup FOUNDATIONS{0, 3};

  bool IsNextInOrder(const DropAttempt& drop) const;

  std::span<const int> order;
};

}  // namespace baize::games
