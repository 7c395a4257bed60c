#include "ui/pictures/drawn_cards.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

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
  const DrawnCards cards(folder.path, "1");
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
  cards.Save("ace", Sample());

  const std::optional<QImage> kept = cards.Load("ace", {7, 5});
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, Sample());
  EXPECT_FALSE(cards.Load("two", {7, 5}));
  EXPECT_FALSE(cards.Load("ace", {5, 7}));
  EXPECT_FALSE(DrawnCards(folder.path, "2").Load("ace", {7, 5}));
}

TEST(DrawnCardsTest, PassesOverADamagedFile) {
  const auto cut = [](std::string& bytes) { bytes.resize(bytes.size() - 3); };
  const auto grown = [](std::string& bytes) { bytes += "xyz"; };
  const auto changedPixel = [](std::string& bytes) { bytes[bytes.size() - 10] ^= 1; };
  const auto otherHeader = [](std::string& bytes) { bytes[0] = 'X'; };
  const auto empty = [](std::string& bytes) { bytes.clear(); };
  for (const auto& damage : {+cut, +grown, +changedPixel, +otherHeader, +empty}) {
    const TemporaryFolder folder;
    const DrawnCards cards(folder.path, "1");
    cards.Save("ace", Sample());
    const fs::path file = OnlyFile(folder.path);
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    damage(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_FALSE(cards.Load("ace", {7, 5}));
    // A new drawing takes its place.
    DrawnCards(folder.path, "1").Save("ace", Sample());
    EXPECT_TRUE(cards.Load("ace", {7, 5}));
  }
}

TEST(DrawnCardsTest, AFolderThatCannotBeWrittenIsOnlyAMiss) {
  const TemporaryFolder folder;
  std::ofstream(folder.path / "cards") << "a file where the folder would be";
  const DrawnCards cards(folder.path, "1");
  cards.Save("ace", Sample());
  EXPECT_FALSE(cards.Load("ace", {7, 5}));
}

TEST(DrawnCardsTest, KeepsTheNewerHalfWhenThereAreTooMany) {
  const TemporaryFolder folder;
  fs::create_directories(folder.path / "cards");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (int file = 0; file <= DrawnCards::MOST_FILES; ++file) {
    const fs::path path = folder.path / "cards" / (std::to_string(file) + ".card");
    std::ofstream(path) << "old";
    fs::last_write_time(path, old + std::chrono::seconds(file));
  }
  DrawnCards(folder.path, "1").Save("ace", Sample());
  const auto count = std::distance(fs::directory_iterator(folder.path / "cards"), fs::directory_iterator());
  EXPECT_EQ(count, DrawnCards::MOST_FILES / 2 + 2);
  EXPECT_FALSE(fs::exists(folder.path / "cards" / "0.card"));
  EXPECT_TRUE(fs::exists(folder.path / "cards" / (std::to_string(DrawnCards::MOST_FILES) + ".card")));
  EXPECT_TRUE(DrawnCards(folder.path, "1").Load("ace", {7, 5}));
}

}  // namespace
}  // namespace baize
