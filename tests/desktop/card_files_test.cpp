#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/files/card_cache.h"
#include "support/aged_files.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A card file as the cache writes it: a header that begins with the letters and the version, and then its pixels.
const std::string CARD = "BZC2" + std::string(56, 'p');

std::string NameOf(int number) {
  std::array<char, CardFiles::HASH_DIGITS + 1> hash{};
  std::snprintf(hash.data(), hash.size(), "%040x", static_cast<unsigned>(number));
  return std::string(hash.data()) + std::string(CardFiles::ENDING);
}

const std::string ACE = NameOf(1);

void Write(const CardFiles& files, const std::string& name, const std::string& bytes = CARD, uint64_t roomLeft = 0) {
  const std::array parts{std::as_bytes(std::span(bytes.data(), bytes.size()))};
  files.Write(name, parts, roomLeft);
}

// The file of that name, where it is of the card's size; read in two parts, as a header and its pixels are.
std::optional<std::string> Read(const CardFiles& files, const std::string& name, size_t size = CARD.size()) {
  std::string bytes(size, '\0');
  const std::array parts{std::as_writable_bytes(std::span(bytes.data(), 4)),
                         std::as_writable_bytes(std::span(bytes.data() + 4, size - 4))};
  return files.Read(name, parts) ? std::optional(bytes) : std::nullopt;
}

std::string Contents(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

const std::atomic<bool> GOING_ON = false;

TEST(CardFilesTest, GivesBackWhatWasWrittenWholeAndOnlyAtItsSize) {
  const TemporaryFolder folder;
  const DesktopCardFiles files(folder.path);
  EXPECT_FALSE(Read(files, ACE));
  ASSERT_TRUE(files.Tidy(1 << 20, GOING_ON));
  Write(files, ACE);
  EXPECT_EQ(Read(files, ACE), CARD);
  EXPECT_FALSE(Read(files, ACE, CARD.size() - 1));
  EXPECT_FALSE(Read(files, ACE, CARD.size() + 1));
  EXPECT_FALSE(Read(files, NameOf(2)));
  // What is not a card's name is neither written nor read, where it would lead out of the folder or be left untidied.
  Write(files, "../" + ACE);
  EXPECT_FALSE(fs::exists(folder.path / ACE));
  EXPECT_FALSE(Read(files, "cards/../cards/" + ACE));
}

TEST(CardFilesTest, AFolderThatCannotBeWrittenIsOnlyAMiss) {
  const TemporaryFolder folder;
  std::ofstream(folder.path / "cards") << "a file where the folder would be";
  const DesktopCardFiles files(folder.path);
  EXPECT_FALSE(files.Tidy(1 << 20, GOING_ON));
  Write(files, ACE);
  EXPECT_FALSE(Read(files, ACE));
}

// What stands at a card's path may be anything that another program left there. None of it may keep a read waiting,
// and none of it is read as a card.
TEST(CardFilesTest, PassesOverWhatIsNotAPlainFileWithoutWaiting) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& path, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to a pipe",
       [](const fs::path& path, const fs::path& elsewhere) {
         ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
         fs::create_symlink(elsewhere / "pipe", path);
       }},
      // A whole card, but not one that the cache wrote where it stands.
      {"a link to a card",
       [](const fs::path& path, const fs::path& elsewhere) {
         fs::rename(path.string() + ".kept", elsewhere / "card");
         fs::create_symlink(elsewhere / "card", path);
       }},
      {"a folder", [](const fs::path& path, const fs::path&) { fs::create_directory(path); }},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.name);
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const DesktopCardFiles files(folder.path);
    Write(files, ACE);
    const fs::path path = folder.path / "cards" / ACE;
    ASSERT_TRUE(fs::exists(path));
    fs::rename(path, path.string() + ".kept");
    bad.make(path, elsewhere.path);

    auto read = std::async(std::launch::async, [&files] { return Read(files, ACE); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "the read waits";
      // A writer lets the waiting reader go.
      ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(read.get());
  }
}

TEST(CardFilesTest, WhatItMakesIsTheUsersAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const TemporaryFolder folder;
    const fs::path cache = folder.path / "cache" / "baize";
    const mode_t usual = umask(mask);
    const DesktopCardFiles files(cache);
    EXPECT_TRUE(files.Tidy(1 << 20, GOING_ON));
    Write(files, ACE);
    umask(usual);
    const auto rights = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    for (const fs::path& made : {folder.path / "cache", cache, cache / "cards"}) {
      EXPECT_EQ(rights(made), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(rights(cache / "cards" / ACE), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(DesktopCardFiles(cache), ACE), CARD);
  }
}

// A card file is worth less than a move, which may have to be written to the same disk.
TEST(CardFilesTest, WritesNothingThatWouldLeaveTheDiskNearlyFull) {
  constexpr uint64_t ROOM_LEFT = 1000;
  for (const uint64_t room : {ROOM_LEFT + CARD.size() - 1, ROOM_LEFT + CARD.size()}) {
    const TemporaryFolder folder;
    const DesktopCardFiles files(folder.path, [room](int) { return room; });
    Write(files, ACE, CARD, ROOM_LEFT);
    EXPECT_EQ(Read(files, ACE).has_value(), room >= ROOM_LEFT + CARD.size()) << room;
  }
}

// A bound of a hundred files for the tests, and of as many as fit the bytes.
constexpr int FILES = 100;
const uint64_t BOUND = FILES * CARD.size();

// More card files than the cache keeps, each older than the one after it.
struct Crowded {
  explicit Crowded(const fs::path& folder) {
    const DesktopCardFiles files(folder);
    for (int file = 0; file <= FILES; ++file) Write(files, NameOf(100 + file));
    ours = AgedInOrder(folder / "cards");
  }

  std::vector<fs::path> ours;
};

TEST(CardFilesTest, TidiesOnlyTheCardFilesThatItWrote) {
  const TemporaryFolder folder;
  const fs::path cards = folder.path / "cards";
  const Crowded crowded(folder.path);
  // Drafts that a kill left, an empty one among them, and one that is being written.
  const std::string draftOf = std::string(40, 'd') + ".card.";
  const std::vector<fs::path> leftDrafts{cards / (draftOf + "Ab12Cd"), cards / (draftOf + "zz99zz")};
  std::ofstream(leftDrafts[0]) << Contents(crowded.ours.front());
  std::ofstream(leftDrafts[1]).flush();
  const fs::path writing = cards / (draftOf + "nowabc");
  std::ofstream(writing).flush();
  for (const fs::path& draft : leftDrafts) fs::last_write_time(draft, fs::file_time_type::clock::now() - 1h);
  const auto oldest = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const std::string cardName(40, 'a');
  const std::vector<fs::path> theirs{cards / "notes.txt", cards / (cardName + ".card"), cards / (cardName + ".cardx")};
  for (const fs::path& file : theirs) {
    std::ofstream(file) << "not a card";
    fs::last_write_time(file, oldest);
  }
  fs::create_directory(cards / (std::string(40, 'b') + ".card"));
  const TemporaryFolder elsewhere;
  std::ofstream(elsewhere.path / "kept") << Contents(crowded.ours.front());
  fs::create_symlink(elsewhere.path / "kept", cards / (std::string(40, 'c') + ".card"));

  EXPECT_TRUE(DesktopCardFiles(folder.path).Tidy(BOUND, GOING_ON));
  for (const fs::path& file : theirs) EXPECT_EQ(Contents(file), "not a card") << file;
  EXPECT_TRUE(fs::is_directory(cards / (std::string(40, 'b') + ".card")));
  EXPECT_TRUE(fs::exists(elsewhere.path / "kept"));
  EXPECT_TRUE(fs::is_symlink(cards / (std::string(40, 'c') + ".card")));
  for (const fs::path& draft : leftDrafts) EXPECT_FALSE(fs::exists(draft)) << draft;
  EXPECT_TRUE(fs::exists(writing));
  // The oldest go, until half the bytes are left.
  const size_t removed = crowded.ours.size() - FILES / 2;
  for (size_t index = 0; index < crowded.ours.size(); ++index) {
    EXPECT_EQ(fs::exists(crowded.ours[index]), index >= removed) << index;
  }
}

// A program that is ending does not wait for the folder to be tidied.
TEST(CardFilesTest, AStoppedTidyRemovesNothing) {
  const TemporaryFolder folder;
  const Crowded crowded(folder.path);
  const std::atomic<bool> stopping = true;
  EXPECT_TRUE(DesktopCardFiles(folder.path).Tidy(BOUND, stopping));
  for (const fs::path& file : crowded.ours) EXPECT_TRUE(fs::exists(file)) << file;
}

// A link where its folder would be leads somewhere that is not the cache's: it is neither read, written nor tidied.
TEST(CardFilesTest, DoesNotUseAFolderThatIsALink) {
  const TemporaryFolder folder;
  const TemporaryFolder elsewhere;
  const Crowded crowded(elsewhere.path);
  Write(DesktopCardFiles(elsewhere.path), ACE);
  fs::create_directory_symlink(elsewhere.path / "cards", folder.path / "cards");

  const DesktopCardFiles files(folder.path);
  EXPECT_FALSE(Read(files, ACE));
  EXPECT_FALSE(files.Tidy(BOUND, GOING_ON));
  Write(files, NameOf(2));
  for (const fs::path& file : crowded.ours) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path / "cards"), fs::directory_iterator()),
            crowded.ours.size() + 1);
}

// The folders of the cache may hold what another user laid there: it is passed over, and the cards are drawn anew.
TEST(CardFilesTest, DoesNotUseAFolderThatAnotherUserMayChange) {
  struct Case {
    const char* given;
    bool needsRoot;
    std::function<void(const fs::path& cache)> make;
  };
  const std::vector<Case> cases{
      {"a cache folder that all may write to", false,
       [](const fs::path& cache) { fs::permissions(cache, fs::perms::all); }},
      {"a card folder that all may write to", false,
       [](const fs::path& cache) { fs::permissions(cache / "cards", fs::perms::all); }},
      {"a cache folder that is a link", false,
       [](const fs::path& cache) {
         fs::rename(cache, cache.string() + ".moved");
         fs::create_directory_symlink(cache.string() + ".moved", cache);
       }},
      {"a card folder of another user's", true,
       [](const fs::path& cache) { ASSERT_EQ(chown((cache / "cards").c_str(), 65534, 65534), 0); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.given);
    if (each.needsRoot && geteuid() != 0) continue;
    const TemporaryFolder folder;
    const fs::path cache = folder.path / "baize";
    const DesktopCardFiles files(cache);
    Write(files, ACE);
    ASSERT_TRUE(Read(files, ACE));
    each.make(cache);
    EXPECT_FALSE(Read(files, ACE));
    EXPECT_FALSE(files.Tidy(BOUND, GOING_ON));
    Write(files, NameOf(2));
    EXPECT_FALSE(Read(files, NameOf(2)));
  }
}

}  // namespace
}  // namespace baize
