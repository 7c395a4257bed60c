/*
 * Plays Klondike and checks what its stored positions allow afterwards: undo, redo, restart and a
 * resume after the app has ended. The moves are taps on the stock, and each one that changes the
 * board adds a position. Tests then damage or cut the stored values directly and start the app
 * again, expecting the old game where its position can be read and a fresh deal where it cannot.
 * Previews share the same static state and options, so they are checked for putting everything
 * back.
 */
#include "core/packer.h"
#include "core/storage.h"
#include "core/text.h"
#include "engine/game_factory.h"
#include "games/catalogue.h"
#include "support/game_test.h"

namespace baize {
namespace {

class SavedGameTest : public GameTest {
 protected:
  static constexpr int STOCK = 5;

  SavedGameTest() { Deal("Klondik1"); }

  void TurnStock(int times) {
    for (int i = 0; i < times; ++i) Tap(STOCK);
  }

  static size_t Lines(const char* group) { return Split(Storage::GetString(group), '\n').size(); }

  // Acts as if the app had been ended without warning. Whatever StopGame writes is undone by
  // restoring the committed values, and the game state in memory is replaced by an empty preview,
  // so ResumeGame has just the stored values to go by. Damage that a test did beforehand survives
  // as well.
  void StartAppAgain() {
    const Preferences::Values onDevice = preferences.committed;
    screen.StopGame();
    preferences.committed = onDevice;
    GameState::NewGame("", DealKind::PREVIEW);
    GameState::Sync();
    screen.ResumeGame();
  }
};

TEST_F(SavedGameTest, PositionsAreStoredInGroupsOfAHundred) {
  // With nothing but the deal stored, the group is a single packed line, so it can be unpacked
  // whole.
  EXPECT_THAT(*Packer::Unpack(Storage::GetString("S0")),
              testing::StartsWith("s=-1;t=1700000000000;r=" + std::to_string(GameState::randSeed) + "\nc=\nc=\n"));
  TurnStock(99);
  const auto at99 = Snapshot();
  // The deal is position 0, so 99 turns fill S0 with positions 0 to 99. Two more put 100 and 101
  // into S1, and the two undos must step back across that border.
  TurnStock(2);
  EXPECT_EQ(Lines("S0"), 100U);
  EXPECT_EQ(Lines("S1"), 2U);
  screen.Undo();
  screen.Undo();
  StartAppAgain();
  EXPECT_EQ(Snapshot(), at99);
  EXPECT_TRUE(Game().CanRedo());

  screen.Undo();
  screen.Undo();
  // Two undos lead to position 97. The new turn becomes 98 and throws away everything after it,
  // which leaves 99 lines in S0.
  TurnStock(1);
  EXPECT_FALSE(Game().CanRedo());
  EXPECT_EQ(Lines("S0"), 99U);
}

TEST_F(SavedGameTest, ARestartKeepsTheTimeAndTheUndosAndANewDealDoesNot) {
  const auto dealt = Snapshot();
  TurnStock(2);
  screen.Undo();
  headless.Advance(Millis(120'000));
  screen.SetActive(false);
  // Time spent inactive does not count, so the clock later shows 120,000 + 60,000 ms.
  headless.Advance(Millis(999'000));
  screen.SetActive(true);
  screen.RestartGame(GameController::Restart::SAME_DEAL);
  EXPECT_EQ(Snapshot(), dealt);
  TurnStock(1);
  headless.Advance(Millis(60'000));
  EXPECT_EQ(Game().clock.GetGameTime(), 180'000);
  // The single undo costs 3 points, and the restart must not wipe that out.
  EXPECT_EQ(Game().GetBasicScore(), -3);
  EXPECT_EQ(host.firstMoves, 1);

  screen.RestartGame(GameController::Restart::NEW_DEAL);
  EXPECT_NE(Snapshot(), dealt);
  EXPECT_EQ(Game().clock.GetGameTime(), 0);
  EXPECT_EQ(Game().GetBasicScore(), 0);
}

TEST_F(SavedGameTest, AnUndoOntoADamagedPositionIsRefused) {
  TurnStock(1);
  const auto before = Snapshot();
  // The text goes in front of position 0, the very one that the undo needs. The default of -1 in
  // the checks below tells a missing value from a stored 0.
  Storage::SetString("S0", "damaged" + Storage::GetString("S0"));
  screen.Undo();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(GameState::currSeq, 1);
  EXPECT_EQ(Storage::GetInt("CurrSeq", -1), 1);
  EXPECT_EQ(Storage::GetInt("UndoCount", -1), 0);
}

TEST_F(SavedGameTest, AResumeWithoutItsPositionDealsAnew) {
  const std::pair<const char*, Preferences::Value> damages[] = {
      {"S0", {}}, {"S0", "not Base64"}, {"S0", 12}, {"CurrSeq", -40}, {"CurrSeq", 2147483647}};
  for (const auto& [key, value] : damages) {
    // The turn takes the stock below 24 cards, so finding 24 afterwards proves a new deal.
    TurnStock(1);
    preferences.committed[key] = value;
    StartAppAgain();
    EXPECT_EQ(GameState::currSeq, 0) << key;
    EXPECT_EQ(Stack(STOCK).GetSize(), 24) << key;
  }
}

TEST_F(SavedGameTest, AGroupThatLostLinesHoldsNoPositionWhereTheyStood) {
  TurnStock(12);
  const std::string group = Storage::GetString("S0");
  const auto lines = Split(group, '\n');
  // Positions 0 to 2 remain of 0 to 12. The undo asks for 11 and the resume for 12, and neither
  // may be given another line in its place.
  preferences.committed["S0"] = std::string(lines[0]) + '\n' + std::string(lines[1]) + '\n' + std::string(lines[2]);
  const auto before = Snapshot();
  screen.Undo();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(GameState::currSeq, 12);
  StartAppAgain();
  EXPECT_EQ(GameState::currSeq, 0);
  EXPECT_EQ(Stack(STOCK).GetSize(), 24);
}

TEST_F(SavedGameTest, NoStoredValueKeepsTheGameFromBeingPlayed) {
  TurnStock(3);
  const Preferences::Values sound = preferences.committed;
  const Preferences::Value hostile[] = {{}, 2147483647, int64_t{-2147483648}, "", "9223372036854775807", "\n\xff;=\n"};
  for (const auto& [key, ignored] : sound) {
    // The values are restored before each try, so one bad value is tested at a time. The loop runs
    // over a copy because playing changes the committed values.
    for (const Preferences::Value& value : hostile) {
      preferences.committed = sound;
      preferences.committed[key] = value;
      StartAppAgain();
      headless.Advance(Millis(10));
      screen.Undo();
      screen.Redo();
      // An unknown game is an empty board.
      EXPECT_TRUE(key == "GameName" ? Game().Stacks().Count() == 0 : Tap(STOCK)) << key;
    }
  }
}

TEST_F(SavedGameTest, APreviewLeavesNoTrace) {
  GameOptions::stockRight = true;
  TurnStock(1);
  const Preferences::Values stored = preferences.committed;
  const uint64_t seed = GameState::randSeed;
  const auto preview = CardGame::DealPreview("Spider4");
  // Forces pending writes out, so anything the preview had left behind would reach the committed
  // values compared below.
  Storage::Save();
  EXPECT_EQ(preview->Stack(10).position, (Point{6, 150}));
  EXPECT_EQ(preferences.committed, stored);
  EXPECT_EQ(GameState::randSeed, seed);
  EXPECT_EQ(GameState::gameName, "Klondik1");
  EXPECT_TRUE(GameOptions::stockRight);
  EXPECT_FALSE(GameOptions::landscape);
}

// A game whose deal always fails.
class FailingGame final : public CardGame {
  void AddGameItems() override {}
  void AddItemContents() override { throw std::runtime_error("no cards to deal"); }
};

TEST_F(SavedGameTest, AFailedPreviewGivesTheOptionsBack) {
  const std::array rows{
      GameFactory::GameInfo{.key = "Failing", .gameClass = "FailingGame", .create = []() -> std::unique_ptr<CardGame> {
                              return std::make_unique<FailingGame>();
                            }}};
  GameFactory::SetCatalogue(rows);
  GameOptions::stockRight = true;
  EXPECT_THROW(CardGame::DealPreview("Failing"), std::runtime_error);
  EXPECT_TRUE(GameOptions::stockRight);
  EXPECT_FALSE(GameOptions::mockLandscape);
  EXPECT_EQ(GameState::gameName, "Klondik1");
  // The catalogue is shared by the whole process and the rows end with this test, so the real one
  // is put back.
  InstallCatalogue();
}

}  // namespace
}  // namespace baize
