/*
 * Counts placed cards, redeals and undos, and turns them into points on request. Init loads the
 * counters and lets Save write; after that StartGame and UpdateScore recount from the piles,
 * AddUndo adds one, and each of them stores the whole set. The score getters change nothing, so
 * they can be called at any time.
 */
#include "engine/game_score.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "core/storage.h"
#include "engine/card_rules.h"
#include "engine/game_state.h"

namespace baize {
namespace {

// Changing one of these names would make a stored game fall back to the default in Init.
constexpr std::string_view SAVED_START_CARDS = "StartCards";
constexpr std::string_view SAVED_START_PLACED = "StartPlaced";
constexpr std::string_view SAVED_PLACED_CARDS = "PlacedCards";
constexpr std::string_view SAVED_DEAL_COUNT = "DealCount";
constexpr std::string_view SAVED_UNDO_COUNT = "UndoCount";

constexpr int CARD_POINTS = 5;
constexpr int REDEAL_PENALTY = 50;
constexpr int MAX_REDEAL_PENALTY = 250;
constexpr int UNDO_PENALTY = 3;
constexpr int MAX_UNDO_PENALTY = 100;
constexpr int EXTRA_PACK_BONUS = 50;

// The bonus at so many seconds; between two of them it falls in a straight line.
constexpr std::array TIME_RANGE{0, 10, 60, 300, 900, 1800, 3600, 36000, 360000};
// Pairs with TIME_RANGE entry by entry, so both need the same length.
constexpr std::array TIME_BONUS{500, 450, 400, 300, 200, 125, 50, 5, 1};
// By win-rate class.
constexpr std::array FINISH_BONUS{100, 500, 400, 300, 200, 100};
// Indexed by GameFactory::WR like FINISH_BONUS, so both follow the order of that enum, with Unk
// first.
constexpr std::array WR_BONUS_MULTI{1.F, 2.F, 1.75F, 1.5F, 1.25F, 1.F};

// Keeps a damaged counter within what the sums can bear.
int Bounded(int64_t counter) { return static_cast<int>(std::clamp<int64_t>(counter, 0, 1'000'000)); }

int CardsOnFoundations(PileRange stacks) {
  int count = 0;
  for (const Pile& pile : stacks) count += pile.rules->autoDrop ? pile.GetSize() : 0;
  return count;
}

}  // namespace

void GameScore::Init(GameFactory::WR gameWinRate) {
  initCalled = true;
  winRate = gameWinRate;
  startCards = Bounded(Storage::GetInt(SAVED_START_CARDS, PACK_SIZE));
  startPlaced = Bounded(Storage::GetInt(SAVED_START_PLACED, 0));
  placedCards = Bounded(Storage::GetInt(SAVED_PLACED_CARDS, 0));
  dealCount = Bounded(Storage::GetInt(SAVED_DEAL_COUNT, 0));
  undoCount = Bounded(Storage::GetInt(SAVED_UNDO_COUNT, 0));
}

void GameScore::StartGame(PileRange stacks) {
  // An empty board counts as one pack, so that GetFinishBonus does not see zero packs.
  startCards = stacks.AllEmpty() ? PACK_SIZE : stacks.CountCards();
  // Cards dealt straight to the foundations earn nothing, as GetMoveScore subtracts startPlaced.
  startPlaced = placedCards = CardsOnFoundations(stacks);
  dealCount = undoCount = 0;
  Save();
}

void GameScore::UpdateScore(PileRange stacks) {
  // Cards that have left the board count as placed.
  placedCards = CardsOnFoundations(stacks) + std::max(0, startCards - stacks.CountCards());
  int64_t redeals = 0;
  for (const Pile& pile : stacks) redeals += pile.dealCount;
  dealCount = Bounded(redeals);
  Save();
}

void GameScore::AddUndo() {
  ++undoCount;
  Save();
}

void GameScore::Save() const {
  // A preview must not overwrite the counters of the stored game.
  if (!initCalled || GameState::preview) return;
  Storage::SetInt(SAVED_START_CARDS, startCards);
  Storage::SetInt(SAVED_START_PLACED, startPlaced);
  Storage::SetInt(SAVED_PLACED_CARDS, placedCards);
  Storage::SetInt(SAVED_DEAL_COUNT, dealCount);
  Storage::SetInt(SAVED_UNDO_COUNT, undoCount);
  Storage::Save();
}

int GameScore::GetMoveScore() const { return CARD_POINTS * std::max(0, placedCards - startPlaced); }

// Five redeals cost 250, and so does a sixth.
int GameScore::GetDealScore() const { return -std::min(REDEAL_PENALTY * dealCount, MAX_REDEAL_PENALTY); }

int GameScore::GetUndoScore() const { return -std::min(UNDO_PENALTY * undoCount, MAX_UNDO_PENALTY); }

int GameScore::GetFinishBonus() const {
  // Rounds up, so a part of a pack counts as a whole one.
  const int packs = (startCards + PACK_SIZE - 1) / PACK_SIZE;
  return Weighted(FINISH_BONUS[static_cast<size_t>(winRate)] + EXTRA_PACK_BONUS * (packs - 1));
}

int GameScore::GetTimeBonus(int64_t gameTime) const {
  if (gameTime < 0) return 0;
  // Capped at the last entry, so the search below stops inside the table.
  const int seconds = static_cast<int>(std::min<int64_t>(gameTime / 1000, TIME_RANGE.back()));
  size_t k = 1;
  while (TIME_RANGE[k] < seconds) ++k;
  // At 35 seconds k is 2: the fall is 50 * 25 = 1250, and over a span of 50 seconds that takes 25
  // from 450, leaving 425.
  const int fall = (TIME_BONUS[k - 1] - TIME_BONUS[k]) * (seconds - TIME_RANGE[k - 1]);
  return Weighted(TIME_BONUS[k - 1] - fall / (TIME_RANGE[k] - TIME_RANGE[k - 1]));
}

int GameScore::GetTotalScore(bool finished, int64_t gameTime) const {
  return GetMoveScore() + GetDealScore() + GetUndoScore() + (finished ? GetFinishBonus() + GetTimeBonus(gameTime) : 0);
}

int GameScore::Weighted(int bonus) const {
  // For Avg, 425 * 1.5 = 637.5 becomes 638.
  return RoundEven(WR_BONUS_MULTI[static_cast<size_t>(winRate)] * static_cast<float>(bonus));
}

}  // namespace baize
