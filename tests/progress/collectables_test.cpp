/*
 * Loads a stored collectables record through a new controller and checks which entries survive.
 */
#include "app/progress/collectables_controller.h"
#include "core/packer.h"
#include "core/storage.h"
#include "support/headless_test.h"

namespace baize {
namespace {

using CollectablesTest = HeadlessTest;

// One "suit/value tier=count" for every count above 0.
std::vector<std::string> OwnedAfterLoading(std::string stored) {
  Storage::SetString("GAME_COLLECTABLES", std::move(stored));
  const CollectablesController controller;
  std::vector<std::string> owned;
  for (const CollectableCardData& card : controller.GetCards()) {
    for (int tier = 0; const std::string_view name : CollectableCardData::TIER_NAMES) {
      // Counting up before the continue keeps tier level with its name when a count is 0.
      const int count = card.GetCount(static_cast<CollectableCardData::Tier>(tier++));
      if (count == 0) continue;
      owned.push_back(
          (std::ostringstream() << static_cast<int>(card.suit) << '/' << card.value << ' ' << name << '=' << count)
              .str());
    }
  }
  return owned;
}

TEST_F(CollectablesTest, ReadsWhatItCanOfTheStoredRecord) {
  // Cards are numbered 0 to 51: 13 gives suit 13 / 13 + 1 = 2 and value 13 % 13 + 1 = 1. A tier
  // may be given by number, so 3=7 sets jasper; the later quartz replaces the earlier, and gold=-4
  // leaves no gold.
  const std::string text =
      "card0:bronze=2;gold=1\n"
      "card13:Bronze=1;silver;ruby=x;12=1;-1=1;3=7;quartz=1;quartz=5;gold=4;gold=-4\n"
      "card52:ruby=1\ncard-1:ruby=1\ncard:ruby=1\ndeck3:ruby=1\nnoise\n"
      "card51:ruby=1";
  EXPECT_THAT(OwnedAfterLoading(Packer::Pack(text)),
              testing::ElementsAre("1/1 bronze=2", "1/1 gold=1", "2/1 jasper=7", "2/1 quartz=5", "4/13 ruby=1"));
  EXPECT_THAT(OwnedAfterLoading(text), testing::IsEmpty());
}

}  // namespace
}  // namespace baize
