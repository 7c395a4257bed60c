/*
 * Feeds lines of text commands to a Replay and checks the JSON it answers. Each test keeps one
 * Replay through several calls, so later lines act on the table that earlier lines dealt and
 * changed. Lines that cannot be carried out are expected to throw Replay::BadLine.
 */
#include "replay/replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/text.h"

namespace baize {
namespace {

using Json = nlohmann::json;

// The last answer to lines that are parted by '|'.
Json Answer(Replay& replay, std::string_view lines) {
  // A line without an answer leaves the last one standing; if none answers, "null" parses to a
  // JSON null.
  std::string answer = "null";
  for (const std::string_view line : Split(lines, '|')) answer = replay.Run(line).value_or(answer);
  return Json::parse(answer);
}

TEST(Replay, ShowsTheTable) {
  Replay replay;
  const Json table = Answer(replay, "option landscape 1|option stockRight 1|deal 7 Klondike|set 0 c=BBBDKA;dc=2|show");
  EXPECT_EQ(table["size"], Json::parse("[599, 411]"));
  EXPECT_EQ(table["help"][0], "help_objective");
  EXPECT_EQ(table["helpLabels"][1], Json::parse(R"(["help_lbl_stock", 4, 5])"));
  EXPECT_EQ(table["piles"][0],
            Json::parse(R"({"x": 6, "y": 6, "slot": 7, "spray": "PILE", "spraySize": 3, "state": "c=BBBDKA;dc=2"})"));
  EXPECT_EQ(table["labels"], Json::array());
  // Two presses count up and one undo counts back, which leaves position at 1.
  EXPECT_EQ(Answer(replay, "down 550 50|up|down 550 50|up|undo|wait 100|resume|show")["position"], 1);
}

TEST(Replay, ListingTheMovesLeavesEvenAHiddenCardAsItWas) {
  Replay replay;
  Answer(replay, "deal 1 Klondike|set 6 c=EJADIB|set 7 c=DKA|set 8 c=|set 9 c=|set 10 c=|set 11 c=|set 12 c=BBA");
  const Json before = Answer(replay, "show");
  EXPECT_EQ(Answer(replay, "moves")["moves"], Json::parse("[[6,0,7], [12,0,0], [12,0,1], [12,0,2], [12,0,3]]"));
  EXPECT_EQ(Answer(replay, "show"), before);
}

TEST(Replay, RefusesBadLines) {
  Replay replay;
  // Nothing is dealt yet, so there is no table to show. After the deal below, a throw is due to
  // the line itself.
  EXPECT_THROW(replay.Run("show"), Replay::BadLine);
  replay.Run("deal 1 Tri Peaks");
  for (const char* line : {"dance", "option sound 1", "option tapMove 2", "deal -1 Klondike", "deal 1", "down 1",
                           "move 1 nan", "up now", "wait -1", "set 30 c=", "set x c=", "show all"}) {
    EXPECT_THROW(replay.Run(line), Replay::BadLine) << line;
  }
}

}  // namespace
}  // namespace baize
