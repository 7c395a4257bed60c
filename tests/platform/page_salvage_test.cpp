#include "platform/desktop/sqlite/page_salvage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/sqlite/sqlite_preferences.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;
using Values = Preferences::Values;

constexpr size_t PAGE = 4096;

std::string Contents(const fs::path& path) {
  std::ifstream read(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(read), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The keys whose values differ, so that a failure names them without printing values of many kilobytes.
std::set<std::string> Differing(const Values& found, const Values& expected) {
  std::set<std::string> keys;
  for (const auto& [key, value] : found) {
    if (!expected.contains(key) || expected.at(key) != value) keys.insert(key);
  }
  for (const auto& [key, value] : expected) {
    if (!found.contains(key)) keys.insert(key);
  }
  return keys;
}

// What SQLite itself reads from an undamaged file.
Values ReadThroughSql(const fs::path& file) {
  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  Values values;
  SQLite::Statement rows(database, "SELECT key, value FROM preferences");
  while (rows.executeStep()) {
    const SQLite::Column value = rows.getColumn(1);
    if (value.isInteger()) values.emplace(rows.getColumn(0).getString(), value.getInt64());
    if (value.isText()) values.emplace(rows.getColumn(0).getString(), value.getString());
  }
  return values;
}

// A store filled as the program fills it: options, statistics, the list's thumbnails, positions, and then moves that
// each commit a few changes, some of them taking positions away, so that the freelist holds stale rows. Every value
// that a key held at a commit is remembered.
class PlayedStore {
 public:
  PlayedStore(const fs::path& file, int thumbnails, int positions, bool movesLeftInTheWal) : file(file) {
    std::mt19937 chance(7);
    Values first{{"CurrSeq", int64_t{positions}}, {"GameStats", Text(chance, 900)}, {"UserRewards", Text(chance, 400)}};
    for (int i = 0; i < 30; ++i) first["Option" + std::to_string(i)] = int64_t{i * 37 - 500};
    for (int i = 0; i < thumbnails; ++i) first["Thumb" + std::to_string(i)] = Text(chance, 3000 + chance() % 9000);
    for (int i = 0; i < positions; ++i) first["S" + std::to_string(i)] = Text(chance, 200 + chance() % 400);
    {
      SqlitePreferences preferences(file);
      Commit(preferences, first);
    }
    if (!movesLeftInTheWal) {
      SqlitePreferences preferences(file);
      MakeMoves(chance, [&](const Values& changes) { Commit(preferences, changes); });
      return;
    }
    // Moves that another copy of the files taken now finds in the WAL only.
    database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database->exec("PRAGMA wal_autocheckpoint = 0");
    MakeMoves(chance, [&](const Values& changes) {
      SQLite::Transaction transaction(*database);
      for (const auto& [key, value] : changes) {
        SQLite::Statement change(*database, value.index() == 0 ? "DELETE FROM preferences WHERE key = ?1"
                                                               : "INSERT OR REPLACE INTO preferences VALUES(?1, ?2)");
        change.bind(1, key);
        if (value.index() == 1) change.bind(2, std::get<int64_t>(value));
        if (value.index() == 2) change.bind(2, std::get<std::string>(value));
        change.exec();
      }
      transaction.commit();
      Remember(changes);
    });
  }

  // A copy of the file and its WAL as they are now, as a start that sets them aside finds them.
  fs::path CopyTo(const fs::path& copy) const {
    for (const char* suffix : {"", "-wal"}) {
      fs::remove(copy.string() + suffix);
      if (fs::exists(file.string() + suffix)) fs::copy_file(file.string() + suffix, copy.string() + suffix);
    }
    return copy;
  }

  bool WasStored(const std::string& key, const Value& value) const {
    const auto held = history.find(key);
    return held != history.end() && held->second.contains(value);
  }

  const fs::path file;
  std::map<std::string, std::set<Value>> history;
  Values current;

 private:
  static std::string Text(std::mt19937& chance, size_t length) {
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(length, ' ');
    for (char& letter : text) letter = LETTERS[chance() % 64];
    return text;
  }

  void MakeMoves(std::mt19937& chance, const std::function<void(const Values&)>& commit) {
    const int positions = static_cast<int>(std::get<int64_t>(current.at("CurrSeq")));
    for (int move = 0; move < 20; ++move) {
      Values changes{{"CurrSeq", int64_t{positions + move}},
                     {"GameStats", Text(chance, 900 + move)},
                     {"S" + std::to_string(chance() % positions), Text(chance, 200 + chance() % 400)}};
      if (move % 4 == 0) changes["S" + std::to_string(chance() % positions)] = Value();
      commit(changes);
    }
  }

  void Commit(SqlitePreferences& preferences, const Values& changes) {
    for (const auto& [key, value] : changes) preferences.Set(key, value);
    preferences.Save();
    Remember(changes);
  }

  void Remember(const Values& changes) {
    for (const auto& [key, value] : changes) {
      if (value.index() == 0) {
        current.erase(key);
      } else {
        current.insert_or_assign(key, value);
        history[key].insert(value);
      }
    }
  }

  std::unique_ptr<SQLite::Database> database;
};

// Overwrites `length` bytes from `offset` on with bytes of `chance`, or with `fill` when given.
void Damage(const fs::path& path, size_t offset, size_t length, std::mt19937& chance, int fill = -1) {
  std::string bytes = Contents(path);
  for (size_t at = offset; at < offset + length && at < bytes.size(); ++at) {
    bytes[at] = static_cast<char>(fill >= 0 ? fill : static_cast<int>(chance() & 0xff));
  }
  Write(path, bytes);
}

void Cut(const fs::path& path, size_t length) {
  if (fs::file_size(path) > length) fs::resize_file(path, length);
}

struct Kind {
  std::string name;
  // The pages it damages, counted from 1, in a file of `pages` pages.
  std::function<std::set<uint32_t>(uint32_t pages)> damaged;
  std::function<void(const fs::path& file, std::mt19937& chance)> damage;
};

std::vector<Kind> WholeFileDamages() {
  const auto first = [](uint32_t) { return std::set<uint32_t>{1}; };
  const auto past = [](uint32_t keep, uint32_t pages) {
    std::set<uint32_t> lost;
    for (uint32_t page = keep + 1; page <= pages; ++page) lost.insert(page);
    return lost;
  };
  return {
      {"the header's first 16 bytes", first,
       [](const fs::path& file, std::mt19937& chance) { Damage(file, 0, 16, chance); }},
      {"the page-size field", first,
       [](const fs::path& file, std::mt19937& chance) { Damage(file, 16, 2, chance, 0x33); }},
      {"the page-count field", first, [](const fs::path& file, std::mt19937& chance) { Damage(file, 28, 4, chance); }},
      {"the last 20 pages cut off", [past](uint32_t pages) { return past(pages - 20, pages); },
       [](const fs::path& file, std::mt19937&) { Cut(file, fs::file_size(file) - 20 * PAGE); }},
      {"cut to half", [past](uint32_t pages) { return past(pages / 2, pages); },
       [](const fs::path& file, std::mt19937&) { Cut(file, fs::file_size(file) / PAGE / 2 * PAGE); }},
  };
}

class PageSalvageTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.path / "preferences.db";
  fs::path copy = folder.path / "preferences.db.damaged";
};

TEST_F(PageSalvageTest, AnUndamagedFileGivesWhatSqliteReadsFromItsFileAndItsWal) {
  for (const bool inTheWal : {false, true}) {
    TemporaryFolder here;
    PlayedStore store(here.path / "preferences.db", 20, 60, inTheWal);
    store.CopyTo(copy);
    EXPECT_EQ(fs::exists(copy.string() + "-wal"), inTheWal);
    const PageSalvage salvage = ReadPages(copy);
    EXPECT_EQ(salvage.pageSize, PAGE);
    EXPECT_EQ(Differing(SalvagePages(copy), store.current), std::set<std::string>()) << inTheWal;
    EXPECT_EQ(Differing(ReadThroughSql(copy), store.current), std::set<std::string>()) << inTheWal;
  }
}

// For every single page damaged, and for damage to the header and to the file's length: every value whose pages are
// all whole is kept as it was last stored, and no value comes back that a key never held.
TEST_F(PageSalvageTest, ADamagedPageCostsOnlyTheValuesOnIt) {
  PlayedStore store(file, 16, 80, false);
  const PageSalvage whole = ReadPages(file);
  ASSERT_EQ(whole.rows.size(), store.current.size());
  const auto pages = static_cast<uint32_t>(fs::file_size(file) / PAGE);
  ASSERT_GT(pages, 40U);

  std::vector<Kind> kinds = WholeFileDamages();
  for (uint32_t page = 1; page <= pages; ++page) {
    for (const int fill : {-1, 0}) {
      kinds.push_back({"page " + std::to_string(page) + (fill == 0 ? " zeroed" : " overwritten"),
                       [page](uint32_t) { return std::set<uint32_t>{page}; },
                       [page, fill](const fs::path& damaged, std::mt19937& chance) {
                         Damage(damaged, (page - 1) * PAGE, PAGE, chance, fill);
                       }});
    }
  }
  std::mt19937 chance(11);
  for (const Kind& kind : kinds) {
    store.CopyTo(copy);
    kind.damage(copy, chance);
    const std::set<uint32_t> damaged = kind.damaged(pages);
    const Values kept = SalvagePages(copy);
    for (const PageRow& row : whole.rows) {
      const bool isWhole =
          std::none_of(row.pages.begin(), row.pages.end(), [&](uint32_t p) { return damaged.contains(p); });
      if (!isWhole) continue;
      EXPECT_TRUE(kept.contains(row.key) && kept.at(row.key) == row.value) << kind.name << ": " << row.key;
    }
    for (const auto& [key, value] : kept) EXPECT_TRUE(store.WasStored(key, value)) << kind.name << ": " << key;
  }
}

// What SQLite reads past, the page reader reads past too: a leaf page's first freeblock and count of fragmented bytes
// are not needed to read its cells.
TEST_F(PageSalvageTest, ALeafPageWhoseFreeSpaceIsMiscountedKeepsItsValues) {
  PlayedStore store(file, 4, 40, false);
  std::string bytes = Contents(file);
  std::set<uint32_t> leaves;
  for (const PageRow& row : ReadPages(file).rows) leaves.insert(row.pages[0]);
  for (const uint32_t leaf : leaves) {
    const size_t page = (leaf - 1) * PAGE;
    bytes[page + 1] = bytes[page + 2] = bytes[page + 7] = '\xff';
  }
  Write(copy, bytes);
  EXPECT_EQ(Differing(ReadThroughSql(copy), store.current), std::set<std::string>());
  EXPECT_EQ(Differing(SalvagePages(copy), store.current), std::set<std::string>());
}

// Taking keys away leaves their rows on pages of the freelist, and they stay away whether the freelist or the tree
// is damaged: with the tree whole only its leaf pages are read, and past a damaged tree the freelist is left out.
TEST_F(PageSalvageTest, RowsOnTheFreelistAreNotTakenBack) {
  const auto position = [](int i) { return "position " + std::to_string(i) + std::string(300, 'p'); };
  Values kept;
  {
    SqlitePreferences preferences(file);
    for (int i = 0; i < 200; ++i) preferences.Set("S" + std::to_string(i), position(i));
    preferences.Save();
    for (int i = 0; i < 200; ++i) {
      if (i % 4 != 0) preferences.Set("S" + std::to_string(i), Value());
      if (i % 4 == 0) kept["S" + std::to_string(i)] = position(i);
    }
    preferences.Save();
  }
  std::string bytes = Contents(file);
  const auto big32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) << 24 | static_cast<uint8_t>(bytes[at + 1]) << 16 |
                                 static_cast<uint8_t>(bytes[at + 2]) << 8 | static_cast<uint8_t>(bytes[at + 3]));
  };
  const uint32_t firstTrunk = big32(32);
  ASSERT_GT(big32(36), 5U) << "pages on the freelist";
  // The table's root is page 2, made first.
  for (const uint32_t damaged : {0U, 2U, firstTrunk}) {
    std::string copied = bytes;
    if (damaged != 0) std::fill_n(copied.begin() + static_cast<std::ptrdiff_t>((damaged - 1) * PAGE), PAGE, '\x5a');
    Write(copy, copied);
    EXPECT_EQ(Differing(SalvagePages(copy), kept), std::set<std::string>()) << damaged;
  }
}

TEST_F(PageSalvageTest, TheLatestCommitsAreTakenFromTheValidCommittedPartOfTheWal) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
  database.exec("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
  const auto commit = [&](const std::string& value) {
    SQLite::Transaction transaction(database);
    for (int i = 0; i < 40; ++i) {
      database.exec("INSERT OR REPLACE INTO preferences VALUES('K" + std::to_string(i) + "', '" + value +
                    std::string(300, 'v') + "')");
    }
    transaction.commit();
  };
  const auto all = [](const std::string& value) {
    Values values;
    for (int i = 0; i < 40; ++i) values["K" + std::to_string(i)] = value + std::string(300, 'v');
    return values;
  };
  commit("old");
  database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  commit("mid");
  const size_t beforeLast = fs::file_size(file.string() + "-wal");
  commit("new");
  const fs::path wal = copy.string() + "-wal";

  const std::vector<std::pair<const char*, std::function<void(std::mt19937&)>>> cases{
      {"new", [](std::mt19937&) {}},
      {"old", [&](std::mt19937& chance) { Damage(wal, 12, 4, chance); }},
      {"mid", [&](std::mt19937& chance) { Damage(wal, beforeLast + 24 + 3, 1, chance, 0x7f); }},
      {"mid", [&](std::mt19937& chance) { Damage(wal, beforeLast + 8, 1, chance, 0xEE); }},
      {"mid", [&](std::mt19937&) { Cut(wal, fs::file_size(wal) - 10); }},
      {"mid", [&](std::mt19937&) { Cut(wal, fs::file_size(wal) - PAGE - 24); }},
  };
  std::mt19937 chance(3);
  for (const auto& [expected, damage] : cases) {
    for (const char* suffix : {"", "-wal"}) {
      fs::remove(copy.string() + suffix);
      fs::copy_file(file.string() + suffix, copy.string() + suffix);
    }
    damage(chance);
    EXPECT_EQ(Differing(SalvagePages(copy), all(expected)).size(), 0U) << expected;
  }
}

TEST_F(PageSalvageTest, EachPageSizeIsFoundFromThePagesWhenTheHeaderLies) {
  for (const int size : {512, 1024, 8192, 65536}) {
    fs::remove(file);
    {
      SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      database.exec("PRAGMA page_size = " + std::to_string(size));
      database.exec("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
      for (int i = 0; i < 200; ++i) {
        database.exec("INSERT INTO preferences VALUES('K" + std::to_string(i) + "', " +
                      (i % 2 == 0 ? std::to_string(i - 100) : "'" + std::string(size_t(i) * 20, 'x') + "'") + ")");
      }
    }
    const Values stored = ReadThroughSql(file);
    std::mt19937 chance(5);
    Damage(file, 0, 18, chance, 0x7b);
    const PageSalvage salvage = ReadPages(file);
    EXPECT_EQ(salvage.pageSize, static_cast<uint32_t>(size));
    EXPECT_EQ(Differing(SalvagePages(file), stored), std::set<std::string>()) << size;
  }
}

// Chains that loop, cells that claim more than the file holds, and files of nothing but garbage end, and give back
// nothing that was not stored.
TEST_F(PageSalvageTest, LengthsReadFromTheFileAreCheckedBeforeUse) {
  PlayedStore store(file, 6, 20, false);
  const PageSalvage whole = ReadPages(file);
  const auto spanning =
      std::find_if(whole.rows.begin(), whole.rows.end(), [](const PageRow& row) { return row.pages.size() >= 2; });
  ASSERT_NE(spanning, whole.rows.end());
  const auto leaf = std::find_if(whole.rows.begin(), whole.rows.end(), [&](const PageRow& row) {
    return row.pages.size() == 1 && row.pages[0] != spanning->pages[0];
  });
  ASSERT_NE(leaf, whole.rows.end());

  std::string bytes = Contents(file);
  // The first overflow page of a value points back at itself.
  const size_t overflow = (spanning->pages[1] - 1) * PAGE;
  for (size_t at = 0; at < 4; ++at) bytes[overflow + at] = static_cast<char>(spanning->pages[1] >> (24 - 8 * at));
  // A leaf page whose one cell is made of 9-byte varints, claiming more than the file holds.
  const size_t crafted = (leaf->pages[0] - 1) * PAGE;
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(crafted), PAGE, '\xff');
  const std::string header{"\x0d\x00\x00\x00\x01\x01\x00\x00\x01\x00", 10};
  std::copy(header.begin(), header.end(), bytes.begin() + static_cast<std::ptrdiff_t>(crafted));
  Write(copy, bytes);
  const Values kept = SalvagePages(copy);
  EXPECT_FALSE(kept.contains(spanning->key));
  EXPECT_FALSE(kept.contains(leaf->key));
  for (const PageRow& row : whole.rows) {
    if (row.pages[0] == leaf->pages[0] || row.key == spanning->key) continue;
    EXPECT_TRUE(kept.contains(row.key)) << row.key;
  }

  std::mt19937 chance(13);
  std::string garbage(size_t{8} << 20, ' ');
  for (char& byte : garbage) byte = static_cast<char>(chance() & 0xff);
  Write(copy, garbage);
  Write(copy.string() + "-wal", garbage.substr(0, 1 << 20));
  EXPECT_EQ(SalvagePages(copy), Values());
}

// The bytes at the start of a page that hold its structure: a b-tree page's header and cell pointers. Bytes changed
// inside a value leave a page that reads as well as before, and no reader can tell them from the value.
size_t StructureOf(const fs::path& path, size_t page) {
  const std::string bytes = Contents(path);
  if (page + 12 > bytes.size()) return 1;
  const auto type = static_cast<uint8_t>(bytes[page]);
  if (type != 2 && type != 5 && type != 10 && type != 13) return 1;
  const size_t cells = static_cast<uint8_t>(bytes[page + 3]) << 8 | static_cast<uint8_t>(bytes[page + 4]);
  return std::min<size_t>(PAGE, (type == 5 || type == 2 ? 12 : 8) + 2 * cells);
}

// Random damage, several at a time, to the file and to its WAL: whole pages of random bytes or zeros, a few bytes of
// b-tree pages' structure, and cut lengths.
TEST_F(PageSalvageTest, UnderRandomDamageNothingIsInvented) {
  PlayedStore store(file, 12, 50, true);
  std::mt19937 chance(17);
  const fs::path wal = copy.string() + "-wal";
  for (int round = 0; round < 300; ++round) {
    store.CopyTo(copy);
    for (int damages = 1 + static_cast<int>(chance() % 3); damages > 0; --damages) {
      const fs::path& target = chance() % 3 == 0 ? wal : copy;
      const size_t size = fs::file_size(target);
      if (size == 0) continue;
      const size_t page = chance() % (size / PAGE + 1) * PAGE;
      switch (chance() % 4) {
        case 0:
          Damage(target, page, PAGE * (1 + chance() % 3), chance);
          break;
        case 1:
          Damage(target, page, PAGE, chance, 0);
          break;
        case 2:
          Damage(target, page + chance() % StructureOf(target, page), 1 + chance() % 4, chance);
          break;
        default:
          Cut(target, chance() % size);
          break;
      }
    }
    for (const auto& [key, value] : SalvagePages(copy))
      EXPECT_TRUE(store.WasStored(key, value)) << round << ": " << key;
  }
}

// How many values each kind of damage keeps against how many it left whole, on a store of the size that a played one
// has, or on the store named by BAIZE_PLAYED_STORE. Run by hand:
//   platform_tests --gtest_also_run_disabled_tests --gtest_filter='*TableOfKept*'
TEST_F(PageSalvageTest, DISABLED_TableOfKeptAgainstWhole) {
  const char* given = std::getenv("BAIZE_PLAYED_STORE");
  std::optional<PlayedStore> store;
  if (given == nullptr) {
    store.emplace(file, 230, 45, false);
  } else {
    fs::copy_file(given, file);
  }
  const PageSalvage whole = ReadPages(file);
  Values stored;
  for (const PageRow& row : whole.rows) stored.emplace(row.key, row.value);
  ASSERT_EQ(Differing(stored, ReadThroughSql(file)), std::set<std::string>());
  const auto pages = static_cast<uint32_t>(fs::file_size(file) / PAGE);
  std::printf("%u pages, %zu values\n", pages, whole.rows.size());
  std::map<uint32_t, std::string> kindOfPage;
  for (const PageRow& row : whole.rows) {
    kindOfPage[row.pages[0]] = "table-leaf page";
    for (size_t at = 1; at < row.pages.size(); ++at) kindOfPage[row.pages[at]] = "overflow page";
  }
  const std::string bytes = Contents(file);
  for (uint32_t page = 2; page <= pages; ++page) {
    if (kindOfPage.contains(page)) continue;
    const auto type = static_cast<uint8_t>(bytes[(page - 1) * PAGE]);
    kindOfPage[page] = type == 5                 ? "table interior page (the root among them)"
                       : type == 2 || type == 10 ? "index page"
                                                 : "freelist or other page";
  }
  kindOfPage[1] = "page 1";

  struct Tally {
    size_t cases = 0, kept = 0, whole = 0, casesShort = 0;
  };
  std::map<std::string, Tally> table;
  std::mt19937 chance(19);
  const auto count = [&](const std::string& name, const std::set<uint32_t>& damaged) {
    const Values kept = SalvagePages(copy);
    Tally& tally = table[name];
    ++tally.cases;
    size_t keptHere = 0, wholeHere = 0;
    for (const PageRow& row : whole.rows) {
      if (std::any_of(row.pages.begin(), row.pages.end(), [&](uint32_t p) { return damaged.contains(p); })) continue;
      ++wholeHere;
      if (kept.contains(row.key) && kept.at(row.key) == row.value) ++keptHere;
    }
    tally.kept += keptHere;
    tally.whole += wholeHere;
    if (keptHere < wholeHere) ++tally.casesShort;
    for (const auto& [key, value] : kept) {
      const bool known = store ? store->WasStored(key, value) : stored.contains(key) && stored.at(key) == value;
      EXPECT_TRUE(known) << name << ": " << key;
    }
  };
  for (uint32_t page = 1; page <= pages; ++page) {
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    Damage(copy, (page - 1) * PAGE, PAGE, chance);
    count("each " + kindOfPage[page] + " overwritten", {page});
  }
  for (const Kind& kind : WholeFileDamages()) {
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    kind.damage(copy, chance);
    count(kind.name, kind.damaged(pages));
  }
  std::printf("%-50s %6s %8s %8s %14s\n", "damage", "cases", "kept", "whole", "cases short");
  for (const auto& [name, tally] : table) {
    std::printf("%-50s %6zu %8zu %8zu %14zu\n", name.c_str(), tally.cases, tally.kept, tally.whole, tally.casesShort);
  }
}

}  // namespace
}  // namespace baize
