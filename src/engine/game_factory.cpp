#include "engine/game_factory.h"

#include <algorithm>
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

}  // namespace baize
