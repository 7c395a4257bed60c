// The player's collectable cards: for each of the 52 cards a count in each of twelve tiers. The record is only read.
#pragma once

#include <array>
#include <string_view>

#include "engine/card.h"

namespace baize {

struct CollectableCardData : Card {
  enum class Tier {
    bronze,
    silver,
    gold,
    jasper,
    citrine,
    quartz,
    amethyst,
    aquamarine,
    spinel,
    sapphire,
    emerald,
    ruby
  };
  // As they are stored, in the order of the tiers.
  static constexpr std::array<std::string_view, 12> TIER_NAMES{"bronze",  "silver",   "gold",     "jasper",
                                                               "citrine", "quartz",   "amethyst", "aquamarine",
                                                               "spinel",  "sapphire", "emerald",  "ruby"};

  // A tier that is none of the twelve has the count 0, and keeps it. No count is below 0; it may be huge.
  int GetCount(Tier tier) const;
  void SetCount(Tier tier, int count);

  std::array<int, TIER_NAMES.size()> counts{};
};

struct CollectablesData {
  // Suit by suit, each from the Ace to the King, with every count 0.
  CollectablesData();

  std::array<CollectableCardData, PACK_SIZE> collectableCards;
};

class CollectablesController {
 public:
  static constexpr std::string_view PP_COLLECTABLES = "GAME_COLLECTABLES";

  // Loads the stored record. A damaged one counts as absent.
  CollectablesController();

  // Skips, one by one, the lines and pairs that it cannot read.
  static CollectablesData UnpackCollectables(std::string_view text);
  const auto& GetCards() const { return savedCollectablesData.collectableCards; }

 private:
  CollectablesData savedCollectablesData;
};

}  // namespace baize
