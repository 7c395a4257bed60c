/*
 * Checks how published values reach the configuration getters. Publish stores a value, relaunches
 * and lets a fetch activate it; the tests then read it as a clamped number or as a switch.
 */
#include "services/services_test.h"

namespace baize {
namespace {

class RemoteConfigTest : public ServicesTest {
 protected:
  // The first launch creates the file and its tables, which Publish needs before it can store a
  // row.
  RemoteConfigTest() { Launch(); }

  void Publish(const std::string& value) {
    // The value is inserted as an SQL literal, so a case can choose a number, a quoted text or
    // NULL.
    Query("REPLACE INTO remote_values VALUES('KEY', " + value + ")");
    Launch();
    // The read is made for its side effect: it starts the fetch that Settle then completes.
    RemoteConfig::GetConfigBool("starts the fetch", false);
    Settle();
  }
  static int64_t Number() { return RemoteConfig::GetConfigLong("KEY", 1, -1, 999'999); }
};

TEST_F(RemoteConfigTest, NumbersAreClampedAndAnythingElseGivesTheDefault) {
  const std::vector<std::pair<std::string, int64_t>> cases{
      {"0", 0}, {"'12'", 12}, {"-7", -1}, {"5000000", 999'999}, {"'soon'", 1}, {"NULL", 1}};
  for (const auto& [value, expected] : cases) {
    Publish(value);
    EXPECT_EQ(Number(), expected) << value;
  }
}

TEST_F(RemoteConfigTest, ASwitchFallsBackOnlyWhenItIsMissingOrUnreadable) {
  const std::vector<std::pair<std::string, std::optional<bool>>> cases{
      {"0", false}, {"'False'", false}, {"1", true}, {"'true'", true}, {"'maybe'", {}}, {"NULL", {}}};
  for (const auto& [value, expected] : cases) {
    Publish(value);
    // Trying both fallbacks tells a value that was read from one that merely equals the fallback.
    for (const bool fallback : {false, true}) {
      EXPECT_EQ(RemoteConfig::GetConfigBool("KEY", fallback), expected.value_or(fallback)) << value;
    }
  }
}

TEST_F(RemoteConfigTest, ThePreviousActivationHoldsUntilTheFetchSucceeds) {
  Publish("3");
  Query("UPDATE remote_values SET value = 4");
  Launch();
  // The new value 4 is already in the table, but until the fetch is complete the 3 activated
  // earlier is served.
  EXPECT_EQ(Number(), 3);
  Settle();
  EXPECT_EQ(Number(), 4);

  // Makes the next fetch fail; the last activated value must stay instead of giving way to the
  // default.
  Query("ALTER TABLE remote_values RENAME COLUMN value TO hidden");
  Launch();
  EXPECT_EQ(Number(), 4);
  Settle();
  EXPECT_EQ(Number(), 4);
}

}  // namespace
}  // namespace baize
