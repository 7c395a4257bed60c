#include "games/catalogue.h"

#include <array>

#include "engine/card_game.h"
#include "engine/game_factory.h"

// A row: the key, the class that BAIZE_GAME names at the end of the game's file, and the win-rate class.
// Keys and class names are stored on players' devices, so they never change.
#define GAME(gameKey, Class, rate, ...)                         \
  GameFactory::GameInfo {                                       \
    .key = (gameKey), .gameClass = #Class,                      \
    .create =                                                   \
        [] {                                                    \
          extern std::unique_ptr<CardGame> Create##Class();     \
          return Create##Class();                               \
        },                                                      \
    .winRate = GameFactory::WR::rate __VA_OPT__(, ) __VA_ARGS__ \
  }

namespace baize::games {

// In registration order.
constexpr auto CATALOGUE = std::to_array<GameFactory::GameInfo>({
    GAME("Freecell", Freecell, Hgh, .displayName = "FreeCell", .isWide = false, .winPercent = 44.52F),
    GAME("Klondik1", Klondik1, Avg, .displayName = "1 Draw Klondike", .isWide = false, .winPercent = 33.96F),
    GAME("Klondike", Klondike, Low, .displayName = "3 Draw Klondike", .isWide = false, .winPercent = 10.23F),
    GAME("Pyramid", Pyramid, Hgh, .isWide = false, .winPercent = 48.06F),
    GAME("Spider1", Spider1, Hgh, .displayName = "1 Suit Spider", .isWide = true, .winPercent = 62.99F),
    GAME("Spider2", Spider2, Avg, .displayName = "2 Suits Spider", .isWide = true, .winPercent = 14.68F),
    GAME("Spider4", Spider4, VL, .displayName = "4 Suits Spider", .isWide = true, .winPercent = 2.38F),
    GAME("Tri Peaks", TriPeaks, Hgh, .isWide = true, .winPercent = 47.08F),
});

}  // namespace baize::games

void baize::InstallCatalogue() { GameFactory::SetCatalogue(games::CATALOGUE); }
