#include "engine/game_factory.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "core/game_options.h"
#include "engine/card_game.h"
#include "platform/platform.h"

namespace baize {
namespace {

using GameInfo = GameFactory::GameInfo;

// Stands in for a key that is not in the catalogue, such as that of a stored game which no longer exists.
class EmptyGame final : public CardGame {
  void AddGameItems() override { UpdateReqSize(100, 100); }
  void AddItemContents() override {}
};

std::span<const GameInfo> catalogue;
std::unordered_map<std::string_view, const GameInfo*> gameMap;

const GameInfo* Find(std::string_view key) {
  const auto entry = gameMap.find(key);
  return entry != gameMap.end() ? entry->second : nullptr;
}

std::string_view DisplayName(std::string_view key) {
  const GameInfo* row = Find(key);
  return row && !row->displayName.empty() ? row->displayName : key;
}

// Lower-case letters and digits alone, so that "Baker's Dozen", "bakers_dozen" and "BakersDozen" read alike.
std::string Folded(std::string_view text) {
  std::string folded;
  for (const char letter : text) {
    if (letter >= 'A' && letter <= 'Z') {
      folded += static_cast<char>(letter - 'A' + 'a');
    } else if ((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9')) {
      folded += letter;
    }
  }
  return folded;
}

// The fewest letters put in, left out, changed or swapped with the next that turn the name into the whole text, and
// into the nearest beginning of it, where a name typed halfway is judged.
struct Slips {
  size_t whole;
  size_t beginning;
};

Slips SlipsBetween(std::string_view name, std::string_view text) {
  // Rows of the usual table: the slips between the first i letters of the name and the first j of the text.
  std::vector<size_t> older(text.size() + 1), last(text.size() + 1), row(text.size() + 1);
  std::iota(last.begin(), last.end(), size_t{0});
  for (size_t i = 1; i <= name.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= text.size(); ++j) {
      const bool same = name[i - 1] == text[j - 1];
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && name[i - 1] == text[j - 2] && name[i - 2] == text[j - 1]) {
        row[j] = std::min(row[j], older[j - 2] + 1);
      }
    }
    std::swap(older, last);
    std::swap(last, row);
  }
  return {.whole = last.back(), .beginning = *std::ranges::min_element(last)};
}

}  // namespace

void GameFactory::SetCatalogue(std::span<const GameInfo> rows) {
  catalogue = rows;
  gameMap.clear();
  for (const GameInfo& row : rows) gameMap.emplace(row.key, &row);
}

std::unique_ptr<CardGame> GameFactory::GetGame(std::string_view key) {
  GameOptions::UpdateScreenStats();
  const GameInfo* row = Find(key);
  return row ? row->create() : std::make_unique<EmptyGame>();
}

std::optional<std::string_view> GameFactory::GetGameClass(std::string_view key) {
  const GameInfo* row = Find(key);
  return row ? std::optional(row->gameClass) : std::nullopt;
}

GameFactory::WR GameFactory::GetWinRate(std::string_view key) {
  const GameInfo* row = Find(key);
  return row ? row->winRate : WR::Unk;
}

std::string GameFactory::GetDisplayName(std::string_view key) { return std::string(DisplayName(key)); }

std::vector<std::string> GameFactory::GetAllGames(Order order) {
  std::vector<std::string> keys;
  keys.reserve(catalogue.size());
  for (const GameInfo& row : catalogue) keys.emplace_back(row.key);
  if (order == Order::DISPLAY_NAME) {
    const Device& device = Platform::Current().device;
    const auto before = [&device](auto first, auto second) { return device.SortsBefore(first, second); };
    std::ranges::sort(keys, before, DisplayName);
  }
  return keys;
}

std::vector<std::string> GameFactory::NearestGames(std::string_view name, size_t most) {
  enum Kind { SAME, BEGINS, CONTAINS, SLIPPED, FAR };
  constexpr size_t MEANINGFUL = 3;
  const std::string wanted = Folded(name);
  if (wanted.empty()) return {};
  // A slip in three letters, and at least one, still reads as the name that was meant.
  const size_t slipsAllowed = std::max<size_t>(1, wanted.size() / 3);
  std::vector<std::tuple<Kind, size_t, size_t>> near;  // kind, slips from the whole name, row
  for (size_t index = 0; index < catalogue.size(); ++index) {
    Kind kind = FAR;
    size_t slips = SIZE_MAX;
    for (const std::string_view text : {catalogue[index].key, DisplayName(catalogue[index].key)}) {
      const std::string folded = Folded(text);
      const Slips between = SlipsBetween(wanted, folded);
      Kind seen = FAR;
      if (folded == wanted) {
        seen = SAME;
      } else if (folded.starts_with(wanted) && text == catalogue[index].key) {
        seen = BEGINS;
      } else if (wanted.size() < MEANINGFUL) {
        // Too short to tell a slip or a part of a name from chance.
      } else if (folded.find(wanted) != std::string::npos) {
        seen = CONTAINS;
      } else if (between.beginning <= slipsAllowed) {
        seen = SLIPPED;
      }
      kind = std::min(kind, seen);
      slips = std::min(slips, between.whole);
    }
    if (kind != FAR) near.emplace_back(kind, slips, index);
  }
  std::ranges::sort(near);
  std::vector<std::string> keys;
  for (const auto& [kind, slips, index] : near) {
    // Names that it was only a slip away from would be noise beside one that holds it whole.
    if (keys.size() == most || (kind == SLIPPED && std::get<Kind>(near.front()) != SLIPPED)) break;
    keys.emplace_back(catalogue[index].key);
  }
  return keys;
}

}  // namespace baize
