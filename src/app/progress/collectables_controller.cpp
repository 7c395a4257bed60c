/*
 * Reads the card record from storage into a full pack whose counts start at 0. A line
 * "card13:gold=2;5=1" gives the card at index 13 two in gold and one in quartz, the tier numbered
 * 5.
 */
#include "app/progress/collectables_controller.h"

#include <algorithm>
#include <optional>

#include "app/progress/record_text.h"
#include "core/packer.h"
#include "core/storage.h"

namespace baize {
namespace {

using Tier = CollectableCardData::Tier;

constexpr std::string_view CARD_PREFIX = "card";

// ParseTier casts any number to a Tier, so this check is what keeps GetCount and SetCount inside
// the array.
bool IsKnown(Tier tier) { return tier >= Tier::bronze && tier <= Tier::ruby; }

// A tier is written as its name or as its number.
std::optional<Tier> ParseTier(std::string_view text) {
  const auto& names = CollectableCardData::TIER_NAMES;
  if (const auto name = std::ranges::find(names, text); name != names.end()) {
    return static_cast<Tier>(name - names.begin());
  }
  const auto number = ParseNumber<int>(text);
  return number ? std::optional(static_cast<Tier>(*number)) : std::nullopt;
}

}  // namespace

int CollectableCardData::GetCount(Tier tier) const { return IsKnown(tier) ? counts[static_cast<size_t>(tier)] : 0; }

void CollectableCardData::SetCount(Tier tier, int count) {
  if (IsKnown(tier)) counts[static_cast<size_t>(tier)] = std::max(count, 0);
}

CollectablesData::CollectablesData() {
  // With 13 cards to a suit, index 14 gives 14 / 13 = 1, the second suit, and ACE + 1, its Two.
  for (int index = 0; CollectableCardData & card : collectableCards) {
    card.suit = SUITS[index / SUIT_SIZE];
    card.value = ACE + index % SUIT_SIZE;
    ++index;
  }
}

CollectablesController::CollectablesController()
    : savedCollectablesData(UnpackCollectables(Packer::Unpack(Storage::GetString(PP_COLLECTABLES)).value_or(""))) {}

CollectablesData CollectablesController::UnpackCollectables(std::string_view text) {
  CollectablesData data;
  for (const auto& [name, pairs] : RecordLines(text)) {
    if (!name.starts_with(CARD_PREFIX)) continue;
    const auto index = ParseNumber<size_t>(name.substr(CARD_PREFIX.size()));
    if (!index || *index >= data.collectableCards.size()) continue;
    for (const auto& [tierText, countText] : RecordProperties(pairs)) {
      const auto tier = ParseTier(tierText);
      const auto count = ParseNumber<int>(countText);
      // A tier named twice for a card keeps its last count, since SetCount overwrites.
      if (tier && count) data.collectableCards[*index].SetCount(*tier, *count);
    }
  }
  return data;
}

}  // namespace baize
