/*
 * Keeps players, saved games, achievements and scores as rows under the player's name, through
 * jobs given to the services database. Reports send a job and expect no answer, while the other
 * calls hand the result to a callback. Achievements and leaderboards are shown in two steps: the
 * sheet opens at once and is filled when the query has answered. Jobs carry their own copies of
 * names and ids, because the views passed in may be gone by the time they run.
 */
#include "platform/desktop/sqlite/embedded_game_services.h"

#include <pwd.h>
#include <unistd.h>

#include "build_settings.h"
#include "platform/desktop/sqlite/sql.h"

namespace baize {
namespace {

// Every player is ranked: one who has reported nothing has 0.
std::vector<ServiceSheets::Standing> Rank(SQLite::Database& database, const std::string& id, const std::string& self) {
  // UNION merges the two sources of names without duplicates, so a player known from scores alone
  // is listed too. The left join keeps those without a score here, and coalesce makes their NULL a
  // 0. Equal scores share a place and leave a gap after it: 50, 50 and 30 are ranked 1, 1 and 3,
  // with ties listed by name.
  Sql row(database,
          "SELECT rank() OVER (ORDER BY coalesce(score, 0) DESC) AS place, name, coalesce(score, 0)"
          " FROM (SELECT name FROM players UNION SELECT player FROM scores)"
          " LEFT JOIN scores ON player = name AND leaderboard = ? ORDER BY place, name",
          id);
  std::vector<ServiceSheets::Standing> standings;
  while (row.executeStep()) {
    const std::string name = row.getColumn(1).getString();
    standings.push_back({.rank = row.getColumn(0).getInt(),
                         .player = name,
                         .score = row.getColumn(2).getInt64(),
                         .isSelf = name == self});
  }
  return standings;
}

}  // namespace

std::string EmbeddedGameServices::DesktopUser() {
  const passwd* user = getpwuid(getuid());
  // A user id without an entry in the user database has no name, so its number serves instead.
  return user != nullptr ? user->pw_name : std::to_string(getuid());
}

void EmbeddedGameServices::SignIn(std::function<void(bool)> done) {
  db.Run([player = player](auto& database) { Sql(database, "INSERT OR IGNORE INTO players VALUES(?)", player).exec(); },
         [this, done = std::move(done)](bool success) {
           authenticated = success;
           done(success);
         });
}

void EmbeddedGameServices::OpenSavedGame(std::string_view name, std::function<void(bool)> done) {
  db.Run(
      [player = player, name = std::string(name)](SQLite::Database& database) {
        // A game that exists keeps its data; only a missing one gets a new row.
        Sql(database, "INSERT OR IGNORE INTO saved_games(player, name) VALUES(?, ?)", player, name).exec();
      },
      std::move(done));
}

void EmbeddedGameServices::ReadSavedGame(std::string_view name, std::function<void(std::optional<std::string>)> done) {
  db.Ask(
      [player = player, name = std::string(name)](SQLite::Database& database) {
        Sql row(database, "SELECT data FROM saved_games WHERE player = ? AND name = ?", player, name);
        // A missing row reads as an empty string. That differs from the empty optional, which
        // stands for a query that failed.
        return row.executeStep() ? row.getColumn(0).getString() : std::string();
      },
      std::move(done));
}

// Overwrites the saved game only if its data is still what the caller read. If "a" was read but
// "b" is stored, the insert conflicts, the WHERE rejects the update and 0 rows change, which gives
// CHANGED. Without a row the insert succeeds, 1 row changes and the outcome is WRITTEN.
void EmbeddedGameServices::CommitSavedGame(std::string_view name, const std::string& read, std::string bytes,
                                           Millis playedTime, std::function<void(WriteOutcome)> done) {
  db.Ask(
      [player = player, name = std::string(name), read, bytes = std::move(bytes), playedTime](auto& database) {
        // A saved game that has gone since the read held nothing that could be lost.
        return Sql(database,
                   "INSERT INTO saved_games VALUES(?, ?, ?, ?)"
                   " ON CONFLICT DO UPDATE SET data = excluded.data, played_time = excluded.played_time WHERE data = ?",
                   player, name, bytes, playedTime.count(), read)
            .exec();
      },
      [done = std::move(done)](std::optional<int> changed) {
        if (!changed) return done(WriteOutcome::FAILED);
        done(*changed > 0 ? WriteOutcome::WRITTEN : WriteOutcome::CHANGED);
      });
}

void EmbeddedGameServices::ReportAchievement(std::string_view id, double percent) {
  db.Run([player = player, id = std::string(id), percent](SQLite::Database& database) {
    // Progress never falls: with 60 stored, a report of 40 leaves 60.
    Sql(database,
        "INSERT INTO achievements VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET percent = max(percent, excluded.percent)",
        player, id, percent)
        .exec();
  });
}

void EmbeddedGameServices::ShowAchievements() {
  sheets.ShowAchievements();
  db.Ask(
      [player = player](SQLite::Database& database) {
        std::vector<std::string> achieved;
        // An update keeps the row's id, so the list follows the order in which achievements were
        // first reported, not the order in which they reached 100.
        Sql row(database, "SELECT id FROM achievements WHERE player = ? AND percent >= 100 ORDER BY rowid", player);
        while (row.executeStep()) achieved.push_back(row.getColumn(0).getString());
        return achieved;
      },
      [this](const auto& achieved) { sheets.FillAchievements(achieved); });
}

void EmbeddedGameServices::ReportScore(std::string_view id, int64_t score) {
  db.Run([player = player, id = std::string(id), score](SQLite::Database& database) {
    // The best score stays, whatever order reports arrive in. The values are bound by position,
    // and here the leaderboard comes before the player, unlike in the achievements.
    Sql(database, "INSERT INTO scores VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)", id,
        player, score)
        .exec();
  });
}

void EmbeddedGameServices::ShowLeaderboards() { ShowLeaderboard(build_settings::LEADERBOARD_IDS.front()); }

void EmbeddedGameServices::ShowLeaderboard(std::string_view id) {
  sheets.ShowLeaderboard(id);
  // The id goes back with the standings, so the sheet is told which leaderboard they belong to.
  db.Ask([player = player, id = std::string(id)](SQLite::Database& database) { return Rank(database, id, player); },
         [this, id = std::string(id)](const auto& standings) { sheets.FillLeaderboard(id, standings); });
}

}  // namespace baize
