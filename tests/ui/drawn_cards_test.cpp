#include "ui/pictures/drawn_cards.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>

#include "platform/desktop/files/card_cache.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The cards of a cache folder, as the program keeps them.
std::unique_ptr<const CardFiles> OnDisk(const fs::path& cacheFolder) {
  return std::make_unique<DesktopCardFiles>(cacheFolder);
}

QImage Sample() {
  QImage image(7, 5, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 30, y * 40, 90, 255));
  }
  return image;
}

std::string Contents(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

fs::path OnlyFile(const fs::path& folder) {
  std::vector<fs::path> files(fs::directory_iterator(folder / "cards"), fs::directory_iterator());
  EXPECT_EQ(files.size(), 1);
  return files.empty() ? fs::path() : files.front();
}

TEST(DrawnCardsTest, GivesBackWhatItKeptOnlyForTheSameKeyVersionAndSize) {
  const TemporaryFolder folder;
  const DrawnCards cards(OnDisk(folder.path), "1");
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
  cards.Save("ace", Sample());

  const std::optional<QImage> kept = cards.Load("ace", {7, 5});
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, Sample());
  EXPECT_FALSE(cards.Load("two", {7, 5}));
  EXPECT_FALSE(cards.Load("ace", {5, 7}));
  EXPECT_FALSE(DrawnCards(OnDisk(folder.path), "2").Load("ace", {7, 5}));
}

TEST(DrawnCardsTest, PassesOverADamagedFile) {
  const auto cut = [](std::string& bytes) { bytes.resize(bytes.size() - 3); };
  const auto grown = [](std::string& bytes) { bytes += "xyz"; };
  const auto changedPixel = [](std::string& bytes) { bytes[bytes.size() - 10] ^= 1; };
  const auto otherHeader = [](std::string& bytes) { bytes[0] = 'X'; };
  const auto empty = [](std::string& bytes) { bytes.clear(); };
  for (const auto& damage : {+cut, +grown, +changedPixel, +otherHeader, +empty}) {
    const TemporaryFolder folder;
    const DrawnCards cards(OnDisk(folder.path), "1");
    cards.Save("ace", Sample());
    const fs::path file = OnlyFile(folder.path);
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    damage(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_FALSE(cards.Load("ace", {7, 5}));
    // A new drawing takes its place.
    DrawnCards(OnDisk(folder.path), "1").Save("ace", Sample());
    EXPECT_TRUE(cards.Load("ace", {7, 5}));
  }
}

TEST(DrawnCardsTest, AFolderThatCannotBeWrittenIsOnlyAMiss) {
  const TemporaryFolder folder;
  std::ofstream(folder.path / "cards") << "a file where the folder would be";
  const DrawnCards cards(OnDisk(folder.path), "1");
  cards.Save("ace", Sample());
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
}

// What stands at a card's path may be anything that another program left there. None of it may keep a load waiting,
// and none of it is read as a card.
TEST(DrawnCardsTest, PassesOverWhatIsNotAPlainFileWithoutWaiting) {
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
    const DrawnCards cards(OnDisk(folder.path), "1");
    cards.Save("ace", Sample());
    const fs::path path = OnlyFile(folder.path);
    fs::rename(path, path.string() + ".kept");
    bad.make(path, elsewhere.path);

    auto load = std::async(std::launch::async, [&cards] { return cards.Load("ace", {7, 5}); });
    if (load.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "the load waits";
      // A writer lets the waiting reader go.
      ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(load.get());
  }
}

// Another program may cut a file short or write over it while its image is on the screen.
TEST(DrawnCardsTest, AnImageOutlivesItsFile) {
  const TemporaryFolder folder;
  const DrawnCards cards(OnDisk(folder.path), "1");
  cards.Save("ace", Sample());
  const std::optional<QImage> kept = cards.Load("ace", {7, 5});
  ASSERT_TRUE(kept);
  const fs::path file = OnlyFile(folder.path);
  fs::resize_file(file, 0);
  EXPECT_EQ(*kept, Sample());
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
}

TEST(DrawnCardsTest, WhatItMakesIsTheUsersAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const TemporaryFolder folder;
    const mode_t usual = umask(mask);
    DrawnCards(OnDisk(folder.path / "cache" / "baize"), "1").Save("ace", Sample());
    umask(usual);
    const auto rights = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    for (const fs::path& made :
         {folder.path / "cache", folder.path / "cache" / "baize", folder.path / "cache" / "baize" / "cards"}) {
      EXPECT_EQ(rights(made), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(rights(OnlyFile(folder.path / "cache" / "baize")), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DrawnCards(OnDisk(folder.path / "cache" / "baize"), "1").Load("ace", {7, 5}));
  }
}

// A card file is worth less than a move, which may have to be written to the same disk.
TEST(DrawnCardsTest, WritesNothingThatWouldLeaveTheDiskNearlyFull) {
  // The pixels and a header of 24 bytes.
  const uint64_t fileSize = 24 + Sample().sizeInBytes();
  for (const uint64_t room : {DrawnCards::ROOM_LEFT + fileSize - 1, DrawnCards::ROOM_LEFT + fileSize}) {
    const TemporaryFolder folder;
    const DrawnCards cards(std::make_unique<DesktopCardFiles>(folder.path, [room](int) { return room; }), "1");
    cards.Save("ace", Sample());
    EXPECT_EQ(cards.Load("ace", {7, 5}).has_value(), room >= DrawnCards::ROOM_LEFT + fileSize) << room;
  }
}

// The pixels and a header of 24 bytes.
constexpr uint64_t FILE_SIZE = 24 + 7 * 5 * 4;
// A bound of a hundred files for the tests, and of as many as fit the bytes.
constexpr int FILES = 100;
constexpr uint64_t BOUND = FILES * FILE_SIZE;

// More card files than the cache keeps, of other art, each older than the one after it.
struct Crowded {
  explicit Crowded(const fs::path& folder) {
    for (int file = 0; file <= FILES; ++file) DrawnCards(OnDisk(folder), "old").Save(QString::number(file), Sample());
    ours.assign(fs::directory_iterator(folder / "cards"), fs::directory_iterator());
    std::ranges::sort(ours);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (size_t index = 0; index < ours.size(); ++index)
      fs::last_write_time(ours[index], old + std::chrono::seconds(index));
  }

  std::vector<fs::path> ours;
};

TEST(DrawnCardsTest, TidiesOnlyTheCardFilesThatItWrote) {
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

  DrawnCards(OnDisk(folder.path), "1", BOUND).Save("ace", Sample());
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
  EXPECT_TRUE(DrawnCards(OnDisk(folder.path), "1").Load("ace", {7, 5}));
}

// A link where its folder would be leads somewhere that is not the cache's: it is neither read, written nor tidied.
TEST(DrawnCardsTest, DoesNotUseAFolderThatIsALink) {
  const TemporaryFolder folder;
  const TemporaryFolder elsewhere;
  const Crowded crowded(elsewhere.path);
  const DrawnCards before(OnDisk(elsewhere.path), "1");
  before.StopTidying();
  before.Save("ace", Sample());
  fs::create_directory_symlink(elsewhere.path / "cards", folder.path / "cards");

  const DrawnCards cards(OnDisk(folder.path), "1");
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
  cards.Save("two", Sample());
  for (const fs::path& file : crowded.ours) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path / "cards"), fs::directory_iterator()),
            crowded.ours.size() + 1);
}

// The folders of the cache may hold what another user laid there: it is passed over, and the cards are drawn anew.
TEST(DrawnCardsTest, DoesNotUseAFolderThatAnotherUserMayChange) {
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
    DrawnCards(OnDisk(cache), "1").Save("ace", Sample());
    ASSERT_TRUE(DrawnCards(OnDisk(cache), "1").Load("ace", {7, 5}));
    each.make(cache);
    const DrawnCards cards(OnDisk(cache), "1");
    EXPECT_FALSE(cards.Load("ace", {7, 5}));
    cards.Save("two", Sample());
    EXPECT_FALSE(cards.Load("two", {7, 5}));
  }
}

// A program that is ending does not wait for the folder to be tidied; what it drew is still kept.
TEST(DrawnCardsTest, AStoppedTidyRemovesNothing) {
  const TemporaryFolder folder;
  const Crowded crowded(folder.path);
  const DrawnCards cards(OnDisk(folder.path), "1");
  cards.StopTidying();
  cards.Save("ace", Sample());
  for (const fs::path& file : crowded.ours) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(cards.Load("ace", {7, 5}));
}

}  // namespace
}  // namespace baize
