#include "ui/pictures/drawn_cards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "platform/desktop/files/card_cache.h"
#include "support/aged_files.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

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
    ours = AgedInOrder(folder / "cards");
  }

  std::vector<fs::path> ours;
};

// Before the first card of a run is written, the oldest go until half the bytes are left.
TEST(DrawnCardsTest, TidiesTheFolderBeforeItsFirstWrite) {
  const TemporaryFolder folder;
  const Crowded crowded(folder.path);
  DrawnCards(OnDisk(folder.path), "1", BOUND).Save("ace", Sample());
  const size_t removed = crowded.ours.size() - FILES / 2;
  for (size_t index = 0; index < crowded.ours.size(); ++index) {
    EXPECT_EQ(fs::exists(crowded.ours[index]), index >= removed) << index;
  }
  EXPECT_TRUE(DrawnCards(OnDisk(folder.path), "1").Load("ace", {7, 5}));
}

// A program that is ending does not wait for the folder to be tidied; what it drew is still kept.
TEST(DrawnCardsTest, AStoppedTidyRemovesNothing) {
  const TemporaryFolder folder;
  const Crowded crowded(folder.path);
  const DrawnCards cards(OnDisk(folder.path), "1", BOUND);
  cards.StopTidying();
  cards.Save("ace", Sample());
  for (const fs::path& file : crowded.ours) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(cards.Load("ace", {7, 5}));
}

}  // namespace
}  // namespace baize
