/*
 * Tests how Database queues its operations in front of a document store. The store here holds
 * every call until the test answers it, and time moves only when the test advances it, so turns,
 * overtaken writes and time limits can be checked to the millisecond. Answers to reads collect in
 * the fixture, where an absent value stands for a failure and "default" for a missing field.
 */
#include "services/database.h"

#include <deque>
#include <stdexcept>

#include "support/headless_test.h"

namespace baize {
namespace {

using namespace std::chrono_literals;
using Fields = Database::Fields;
using Answer = std::optional<Database::Value>;

// One document, whose calls are answered when the test says so.
struct SlowDocuments final : DocumentDatabase {
  void Read(const Path& /*path*/, std::function<void(std::optional<Fields>)> done) override {
    // Throws from the call itself, before anything is queued, so no answer will ever follow.
    if (broken) throw std::runtime_error("broken");
    // The document is looked up when the call is answered, not when it is made, so a test can
    // change it in between.
    calls.emplace_back([this, done] { done(document); });
  }
  void Write(const Path& /*path*/, const Fields& read, const Fields& fields,
             std::function<void(WriteOutcome)> done) override {
    // The comparison also happens at answering time: a document altered after the caller's read
    // gives CHANGED and stays as it is. A write that passes replaces the whole document, so fields
    // left out of it are lost.
    calls.emplace_back([this, read, fields, done] {
      if (document != read) return done(WriteOutcome::CHANGED);
      document = fields;
      done(WriteOutcome::WRITTEN);
    });
  }
  void AnswerNext() {
    const auto call = calls.front();
    calls.pop_front();
    call();
  }
  void AnswerAll() {
    // An answer may queue a further call, such as the write after a read. Appending to a deque
    // keeps the running element valid, and the loop then answers the new call too.
    for (; !calls.empty(); calls.pop_front()) calls.front()();
  }

  Fields document;
  std::deque<std::function<void()>> calls;
  bool broken = false;
};

class DatabaseTest : public HeadlessTest {
 protected:
  void Get(const std::string& user, std::string_view key) {
    database.GetUserProperty(user, key, "default", [this](const Answer& answer) { answers.push_back(answer); });
  }

  SlowDocuments documents;
  Database database{&documents};
  std::vector<Answer> answers;
};

TEST_F(DatabaseTest, OperationsTakeTurnsAndSavesKeepOtherFields) {
  database.SaveUser("ann", {{"a", 1}, {"b", 1}});
  database.SaveUser("ann", {{"b", 2}});
  Get("ann", "b");
  Get("ann", "c");
  // One turn for each of the four operations. Only one has a call out at a time, and the next
  // starts on the 50th millisecond, not the 49th.
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_EQ(documents.calls.size(), 1);
    documents.AnswerAll();
    headless.Advance(49ms);
    EXPECT_TRUE(documents.calls.empty());
    headless.Advance(1ms);
  }
  EXPECT_EQ(documents.document, (Fields{{"a", 1}, {"b", 2}}));
  EXPECT_THAT(answers, testing::ElementsAre(Answer(2), Answer("default")));
  // No timer is left, so the time limits of the finished operations have been cancelled too.
  EXPECT_EQ(headless.platform.loop.NextDue(), std::nullopt);
}

TEST_F(DatabaseTest, AnUpdateThatIsOvertakenBuildsOnTheNewerDocument) {
  std::vector<Fields> given;
  std::vector<bool> outcomes;
  const auto count = [&given](const Fields& document) {
    given.push_back(document);
    const auto* wins = std::get_if<int64_t>(&document.at("wins"));
    return std::optional<Fields>({{"wins", *wins + 1}});
  };
  documents.document = {{"wins", 1}, {"other", "kept"}};
  database.UpdateUser("ann", count, [&outcomes](bool succeeded) { outcomes.push_back(succeeded); });
  // Answers the read only, leaving a write pending that was computed from wins = 1.
  documents.AnswerNext();
  // Another installation writes between this one's read and its write.
  documents.document["wins"] = 5;
  // The pending write of 2 is refused because wins is now 5. The update reads again, calls the
  // function with 5 and writes 6, and the other field survives both rounds.
  documents.AnswerAll();
  EXPECT_EQ(documents.document, (Fields{{"other", "kept"}, {"wins", 6}}));
  EXPECT_EQ(given.size(), 2);
  EXPECT_THAT(outcomes, testing::ElementsAre(true));

  // Nothing to write is no failure, and the queue goes on.
  database.UpdateUser(
      "ann", [](const Fields&) { return std::optional<Fields>(); },
      [&outcomes](bool succeeded) { outcomes.push_back(succeeded); });
  Get("ann", "wins");
  // This round answers the update's read, which leads to no write. The wait then lets the queued
  // Get start, and the second round answers it.
  documents.AnswerAll();
  headless.Advance(50ms);
  documents.AnswerAll();
  EXPECT_THAT(outcomes, testing::ElementsAre(true, true));
  EXPECT_THAT(answers, testing::ElementsAre(Answer(6)));
}

TEST_F(DatabaseTest, AnOperationGivesUpAfterFiveSecondsAndLetsTheNextOneStart) {
  Get("ann", "never answered");
  Get("ann", "gives up");
  headless.Advance(4999ms);
  EXPECT_TRUE(answers.empty());
  headless.Advance(1ms);
  EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));

  // An answer that comes after the limit must not upset the queue: the next operation still goes
  // out.
  documents.AnswerAll();
  Get("ann", "next");
  EXPECT_EQ(documents.calls.size(), 1);
}

TEST_F(DatabaseTest, FailuresAnswerAbsentAndDoNotBlockTheQueue) {
  Get("", "key");
  Get("ann", "");
  documents.broken = true;
  Get("ann", "key");
  database.SaveUser("ann", {{"a", 1}});
  // Three empty answers for the three Gets: no user, no key and a store that throws. None of them
  // gives "default", and the failed save adds no answer.
  EXPECT_EQ(answers, std::vector<Answer>(3));

  documents.broken = false;
  Get("ann", "key");
  // The call has gone out at once, so none of the four failures still occupies the queue.
  EXPECT_EQ(documents.calls.size(), 1);
}

}  // namespace
}  // namespace baize
