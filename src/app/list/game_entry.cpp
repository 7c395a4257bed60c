/*
 * Gathers the name, difficulty and stars of one game from the catalogue and the progress into a
 * value that the list can compare and show.
 */
#include "app/list/game_entry.h"

#include <array>

#include "app/progress/game_statistics.h"
#include "app/qt_text.h"
#include "engine/game_factory.h"

namespace baize {
namespace {

// By win-rate class.
constexpr std::array DIFFICULTIES{
    "", "difficulty_very_hard", "difficulty_hard", "difficulty_medium", "difficulty_easy", "difficulty_very_easy"};

}  // namespace

// The win-rate class is the index into DIFFICULTIES, so its values must stay within 0 to 5 and in
// that order.
GameEntry GameEntry::Of(std::string_view gameKey, bool newStar) {
  return {.key = ToQt(gameKey),
          .name = ToQt(GameFactory::GetDisplayName(gameKey)),
          .difficulty = DIFFICULTIES[static_cast<size_t>(GameFactory::GetWinRate(gameKey))],
          .stars = GameStatistics::GetStars(gameKey),
          .newStar = newStar};
}

}  // namespace baize
