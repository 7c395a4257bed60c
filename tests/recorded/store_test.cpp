// A store that an earlier build wrote: every later build must read each of its values through the program's own
// stores, and write what it read back in the same form. The store holds a won game with an undo and a redo on the way,
// the statistics and rewards of several games, every option away from its default, a chosen language and a
// collectable record. store/preferences.txt lists its rows, and store/read.txt what the stores read from them.
//
// BAIZE_RECORD_STORE=1 (scripts/record --store) writes a new store: only for a stored form changed on purpose, whose
// old form is still read.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "app/progress/collectables_controller.h"
#include "app/progress/game_statistics.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/packer.h"
#include "core/sound_manager.h"
#include "core/storage.h"
#include "engine/game_controller.h"
#include "engine/game_state.h"
#include "games/catalogue.h"
#include "platform/desktop/sqlite/sqlite_preferences.h"
#include "platform/headless.h"
#include "recorded/recording.h"
#include "replay/legal_moves.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

const std::filesystem::path STORE = RECORDED / "store";
const std::filesystem::path FIXTURE = STORE / "preferences.db";
const std::filesystem::path WON_GAME = std::filesystem::path(BAIZE_SOURCE_DIR) / "tests/fixtures/won_klondike.txt";

// What the stores write that they do not read back as they wrote it, or that no store writes.
// The celebration's variant is drawn anew at every win, and the counters of the score are written only by a move.
const std::set<std::string> NOT_WRITTEN_BACK{"StartCards", "StartPlaced", "PlacedCards",      "DealCount",
                                             "UndoCount",  "Reward",      "GAME_COLLECTABLES"};

bool RecordingStore() {
  const char* value = std::getenv("BAIZE_RECORD_STORE");
  return value != nullptr && std::string_view(value) == "1";
}

// Tells the player's statistics of the engine's news, as the app does.
struct StatisticsHost final : GameHost {
  void FirstMoveMade(const std::string& gameName) override {
    GameStatistics::RecordStart(gameName, GameOptions::showStats);
  }
  void GameWon(const std::string& gameName, int64_t gameTime, int score) override {
    GameStatistics::RecordWin(gameName, gameTime, score, GameOptions::showStats);
  }
};

// Each value as one line of JSON, in the order of the keys.
std::string Rows(const Preferences::Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array({key});
    if (const auto* number = std::get_if<int64_t>(&value)) row.push_back(*number);
    if (const auto* string = std::get_if<std::string>(&value)) row.push_back(*string);
    text += row.dump() + '\n';
  }
  return text;
}

Preferences::Values ReadRows(const std::filesystem::path& file) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement row(database, "SELECT key, value FROM preferences");
  Preferences::Values values;
  while (row.executeStep()) {
    const SQLite::Column value = row.getColumn(1);
    if (value.isInteger()) {
      values.emplace(row.getColumn(0).getString(), value.getInt64());
    } else {
      values.emplace(row.getColumn(0).getString(), value.getString());
    }
  }
  return values;
}

// The program's stores as they stand after its start on these preferences.
class ProgramStart {
 public:
  explicit ProgramStart(Preferences& preferences) : headless(preferences) {
    headless.device.assetFolder = BAIZE_SOURCE_DIR "/assets";
    // Not the chosen language, so that a lost choice shows.
    headless.device.language = "de_DE";
    InstallCatalogue();
    LangUtils::Init();
    GameOptions::Sync();
    GameState::Sync();
    GameStatistics::allStats = {};
    GameStatistics::userTrophies = GameStatistics::userGems = GameStatistics::userGemsSpent = 0;
    GameStatistics::unlockedTables.clear();
    GameStatistics::unlockedCardBacks.clear();
    GameStatistics::Sync();
    SoundManager::SetVolume(GameOptions::soundVolume);
  }

  Headless headless;
  StatisticsHost host;
  GameController screen{host};
};

// "5" taps pile 5, "6>0" drags the top card of pile 6 onto pile 0, and "6>9x3" drags three cards.
void Play(GameController& screen, const std::string& move) {
  std::istringstream parts(move);
  int from = 0;
  int to = -1;
  int count = 1;
  char sign = 0;
  parts >> from >> sign >> to >> sign >> count;
  const Pile& pile = screen.Game()->Stack(from);
  if (to < 0) {
    screen.PointerDown(FindTouchPoint(*screen.Game(), pile).value());
    screen.PointerUp();
  } else {
    DragCard(screen, {from, pile.GetSize() - count, to});
  }
}

void WriteStore(const std::filesystem::path& file) {
  SqlitePreferences preferences(file);
  ProgramStart start(preferences);
  LangUtils::SetChosenLang("fr");
  std::ifstream won(WON_GAME);
  std::string game;
  uint64_t seed = 0;
  won >> game >> seed;
  std::vector<std::string> moves{std::istream_iterator<std::string>(won), {}};
  // Won until the celebration's variant is not the first, which is also what a lost value gives.
  start.screen.StartGame(game, DealKind::PLAY, seed);
  for (int attempt = 0; attempt == 0 || GameState::reward == 0; ++attempt) {
    if (attempt > 0) start.screen.RestartGame(GameController::Restart::SAME_DEAL);
    for (size_t move = 0; move < moves.size(); ++move) {
      start.headless.Advance(Millis(1500));
      Play(start.screen, moves[move]);
      if (move == 20) {
        start.screen.Undo();
        start.screen.Redo();
      }
    }
    if (!GameState::IsWon()) throw std::runtime_error(WON_GAME.string() + " no longer wins its game");
  }
  start.screen.StopGame();

  GameStatistics::RecordStart("Spider1", /*updateStats=*/true);
  GameStatistics::SetWins("Golf", {.wins = 17,
                                   .time = 1'699'000'000'000,
                                   .starts = 30,
                                   .began = 1'690'000'000'000,
                                   .finishes = 12,
                                   .fastest = 95'000,
                                   .bestscore = 640});
  GameStatistics::userGems += 3000;
  GameStatistics::userGemsSpent = 2000;
  GameStatistics::unlockedTables = {7, 5};
  GameStatistics::unlockedCardBacks = {11};
  GameStatistics::Flush();

  GameOptions::installTime = 1'650'000'000;
  GameOptions::groupTab = 2;
  GameOptions::cardBackNum = 8;
  GameOptions::tierNum = 3;
  GameOptions::cardValueNum = 2;
  GameOptions::cardSuitNum = 1;
  GameOptions::tableNum = 9;
  GameOptions::rewardNum = 4;
  GameOptions::soundVolume = 3;
  GameOptions::intersNoLoadedTier = 1;
  GameOptions::stockRight = true;
  GameOptions::markDone = false;
  GameOptions::showDrop = false;
  GameOptions::tapMove = false;
  GameOptions::autoFlip = true;
  GameOptions::autoComplete = false;
  GameOptions::hints = false;
  GameOptions::winAnim = false;
  GameOptions::soundEffects = false;
  GameOptions::showTime = false;
  GameOptions::liveTime = true;
  GameOptions::showStats = false;
  GameOptions::favListStr = "Golf:Yukon";
  GameOptions::SetRecentSet({"Klondik1", "Spider1", "Golf"});

  // Only ever read: an earlier build of the program and the cloud copy wrote it.
  Storage::SetString(CollectablesController::PP_COLLECTABLES, Packer::Pack("card0:gold=3;ruby=1\ncard51:bronze=7"));
  Storage::Save();
}

// The texts of every stored position of the game in play, which is left at the position it was at.
std::vector<std::string> StoredPositions() {
  const int current = GameState::currSeq;
  std::vector<std::string> positions;
  for (int seq = 0; seq <= GameState::maxSeq; ++seq) positions.push_back(GameState::LoadItems(seq).value_or(""));
  GameState::LoadItems(current);
  return positions;
}

// All that the stores read, and the board of the game in play as it is resumed.
std::string WhatIsRead(ProgramStart& start) {
  std::ostringstream read;
  read << "language " << LangUtils::GetActiveLang() << "\nvolume " << start.headless.audio.volume << '\n';
  read << "options: installTime " << GameOptions::installTime << ", new user " << GameOptions::isNewUser
       << ", groupTab " << GameOptions::groupTab << ", cardBack " << GameOptions::cardBackNum << ", tier "
       << GameOptions::tierNum << ", cardValue " << GameOptions::cardValueNum << ", cardSuit "
       << GameOptions::cardSuitNum << ", table " << GameOptions::tableNum << ", reward " << GameOptions::rewardNum
       << ", volume " << GameOptions::soundVolume << ", intersNoLoadedTier " << GameOptions::intersNoLoadedTier
       << "\nswitches: stockRight " << GameOptions::stockRight << ", markDone " << GameOptions::markDone
       << ", showDrop " << GameOptions::showDrop << ", tapMove " << GameOptions::tapMove << ", autoFlip "
       << GameOptions::autoFlip << ", autoComplete " << GameOptions::autoComplete << ", hints " << GameOptions::hints
       << ", winAnim " << GameOptions::winAnim << ", soundEffects " << GameOptions::soundEffects << ", showTime "
       << GameOptions::showTime << ", liveTime " << GameOptions::liveTime << ", showStats " << GameOptions::showStats
       << "\nrecent:";
  for (const std::string& key : GameOptions::GetRecentSet()) read << ' ' << key;
  read << "\nfavourites: " << GameOptions::favListStr << '\n';

  for (const auto& [key, stats] : GameStatistics::allStats) {
    read << "statistics of " << key << ": wins " << stats.wins << ", time " << stats.time << ", starts " << stats.starts
         << ", began " << stats.began << ", finishes " << stats.finishes << ", fastest " << stats.fastest
         << ", best score " << stats.bestscore << '\n';
  }
  read << "rewards: trophies " << GameStatistics::userTrophies << ", gems " << GameStatistics::userGems << ", spent "
       << GameStatistics::userGemsSpent << ", tables";
  for (const int table : GameStatistics::unlockedTables) read << ' ' << table;
  read << ", card backs";
  for (const int back : GameStatistics::unlockedCardBacks) read << ' ' << back;
  read << ", any game won " << GameStatistics::anyGameWon << '\n';

  const CollectablesController collectables;
  for (int index = 0; const CollectableCardData& card : collectables.GetCards()) {
    for (size_t tier = 0; tier < card.counts.size(); ++tier) {
      if (card.counts[tier] != 0) {
        read << "collectable card " << index << ": " << CollectableCardData::TIER_NAMES[tier] << ' '
             << card.counts[tier] << '\n';
      }
    }
    ++index;
  }

  read << "game " << GameState::gameName << ", seed " << GameState::startSeed << ", position " << GameState::currSeq
       << " of " << GameState::maxSeq << ", started " << GameState::started << ", finished " << GameState::finished
       << ", reward " << GameState::reward << '\n';
  const std::vector<std::string> positions = StoredPositions();
  read << "positions stored: " << std::ranges::count_if(positions, [](const auto& text) { return !text.empty(); })
       << '\n';
  start.screen.ResumeGame();
  const CardGame& game = *start.screen.Game();
  read << "resumed: time " << game.clock.GetGameTime() << ", score " << game.GetBasicScore() << ", piles";
  for (const Pile& pile : game.Stacks()) read << ' ' << pile.Pack();
  read << '\n';
  return read.str();
}

// What each store writes of what it holds, on preferences of their own.
Preferences::Values WriteBack(GameController& screen, const std::vector<std::string>& positions) {
  MemoryPreferences written;
  const Headless headless{written};
  GameOptions::Flush();
  GameStatistics::Flush();
  LangUtils::SetChosenLang(LangUtils::GetActiveLang());
  const auto [name, seed, current, finished, reward] =
      std::tuple(GameState::gameName, GameState::startSeed, GameState::currSeq, GameState::finished, GameState::reward);
  screen.StopGame();
  GameState::NewGame(name, DealKind::PLAY, seed);
  for (const std::string& position : positions) GameState::SaveItems(position);
  GameState::LoadItems(current);
  if (finished) GameState::SetFinished(reward == GameState::NO_REWARD ? Outcome::LOST : Outcome::WON);
  return written.committed;
}

TEST(RecordedStore, AStoreOfThisBuildReadsWithEveryValueKeptAndIsWrittenInTheSameForm) {
  if (RecordingStore()) {
    const TemporaryFolder folder;
    WriteStore(folder.path / "preferences.db");
    std::filesystem::create_directories(STORE);
    std::filesystem::copy_file(folder.path / "preferences.db", FIXTURE,
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(STORE / "preferences.txt") << Rows(ReadRows(FIXTURE));
  }
  ASSERT_TRUE(std::filesystem::exists(FIXTURE)) << "scripts/record --store writes the store";
  const Preferences::Values stored = ReadRows(FIXTURE);
  EXPECT_EQ(Rows(stored), ReadFile(STORE / "preferences.txt")) << "store/preferences.txt lists another store";

  const TemporaryFolder folder;
  std::filesystem::copy_file(FIXTURE, folder.path / "preferences.db");
  // As the program made it, which a checkout does not keep.
  std::filesystem::permissions(folder.path / "preferences.db",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  SqlitePreferences preferences(folder.path / "preferences.db");
  ProgramStart start(preferences);
  const std::string read = WhatIsRead(start);
  if (RecordingStore()) std::ofstream(STORE / "read.txt") << read;
  EXPECT_EQ(read, ReadFile(STORE / "read.txt")) << "The stores no longer read the store as they did";

  const Preferences::Values written = WriteBack(start.screen, StoredPositions());
  for (const auto& [key, value] : stored) {
    SCOPED_TRACE(key);
    if (key == "Reward") {
      EXPECT_TRUE(written.contains(key));
    } else if (NOT_WRITTEN_BACK.contains(key)) {
      EXPECT_FALSE(written.contains(key)) << "is written back now: take it off NOT_WRITTEN_BACK";
    } else {
      ASSERT_TRUE(written.contains(key)) << "is no longer written";
      EXPECT_EQ(Rows({{key, written.at(key)}}), Rows({{key, value}}));
    }
  }
  for (const auto& [key, value] : written) {
    EXPECT_TRUE(stored.contains(key)) << key << " is written now, and the store has none: scripts/record --store";
  }
}

// A value that reads the same when it is lost would not show that it was lost: every value of the store must be one
// that a missing key does not give.
TEST(RecordedStore, EveryValueOfTheStoreIsReadAndIsNotWhatALostOneGives) {
  // What one pack that deals nothing to its foundations gives the score.
  const std::set<std::string> defaults{"StartCards", "StartPlaced"};
  const Preferences::Values stored = ReadRows(FIXTURE);
  const std::string read = ReadFile(STORE / "read.txt");
  for (const auto& [key, value] : stored) {
    if (defaults.contains(key)) continue;
    MemoryPreferences lacking;
    lacking.committed = stored;
    lacking.committed.erase(key);
    ProgramStart start(lacking);
    EXPECT_NE(WhatIsRead(start), read) << key << " reads the same without it: give it another value in WriteStore";
    start.screen.StopGame();
  }
}

}  // namespace
}  // namespace baize
