// Looks games up in the catalogue, whose rows the games' floor installs. A key is a game's identity in all stored data;
// lookups are exact, and an unknown key is never an error.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

class CardGame;

class GameFactory {
 public:
  // How often the game is won, from very low to very high.
  enum class WR { Unk, VL, Low, Avg, Hgh, VH };
  enum class Order { REGISTRATION, DISPLAY_NAME };

  struct GameInfo {
    std::string_view key;
    std::string_view gameClass;  // stored too: it names the game's thumbnail
    std::unique_ptr<CardGame> (*create)();
    WR winRate;
    std::string_view displayName;  // where it is not the key
    // Only carried, and known for few games.
    std::optional<bool> isWide;
    std::optional<float> winPercent;
  };

  static void SetCatalogue(std::span<const GameInfo> rows);

  // A new game with nothing on its board yet; an EmptyGame for an unknown key.
  static std::unique_ptr<CardGame> GetGame(std::string_view key);
  static std::optional<std::string_view> GetGameClass(std::string_view key);
  static WR GetWinRate(std::string_view key);
  static std::string GetDisplayName(std::string_view key);
  static std::vector<std::string> GetAllGames(Order order = Order::REGISTRATION);
  // The keys whose games a mistyped or half-remembered name most likely meant, best first and at most that many: a
  // name that reads as a key or a display name once case, blanks and marks are set aside, then keys that begin with
  // it, then names that contain it; and only where none does, those a slip or two away. None when nothing is near.
  static std::vector<std::string> NearestGames(std::string_view name, size_t most);
};

}  // namespace baize
