/*
 * Holds the record of the game in play in static fields and writes it to storage as it changes,
 * except for a preview, which stores nothing. NewGame begins at position -1, so the first
 * SaveItems stores the deal as position 0; Sync reads a stored record instead. SaveItems and
 * LoadItems move currSeq along the stored positions, and maxSeq marks how far redo can go. The
 * same seed with the same order of draws gives the same deal.
 */
#include "engine/game_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/numbers.h"
#include "core/packer.h"
#include "core/storage.h"
#include "core/text.h"
#include "core/unix_time.h"
#include "platform/random.h"

namespace baize {
namespace {

// The 48-bit linear congruential generator of java.util.Random. Another constant here would change
// the deal that a stored seed stands for.
constexpr uint64_t RAND_XOR_NUM = 0x5DEECE66D;
constexpr uint64_t RAND_ADD_NUM = 0xB;
constexpr int SEED_BITS = 48;
constexpr uint64_t SEED_MASK = (uint64_t{1} << SEED_BITS) - 1;
constexpr int DRAW_BITS = 31;

constexpr int GROUP_SIZE = 100;
// Far beyond any real game, and far from overflow.
constexpr int LAST_POSSIBLE_SEQ = 1'000'000'000;

constexpr std::string_view PP_GAME_NAME = "GameName";
constexpr std::string_view PP_START_SEED = "StartSeed";
constexpr std::string_view PP_CURR_SEQ = "CurrSeq";
constexpr std::string_view PP_MAX_SAVED_SEQ = "MaxSavedSeq";
constexpr std::string_view PP_STARTED = "Started";
constexpr std::string_view PP_FINISHED = "Finished";
constexpr std::string_view PP_REWARD = "Reward";

// Positions are stored a line each, in groups, so that a save rewrites one short text however long the game is.
std::string GroupKey(int seq) { return std::string("S").append(std::to_string(seq / GROUP_SIZE)); }

// Expects a count of at least 1 and drops the newline after the last kept line. A text with fewer
// lines stays as it is.
void KeepFirstLines(std::string& text, int count) {
  size_t end = text.find('\n');
  for (int line = 1; line < count && end != std::string::npos; ++line) end = text.find('\n', end + 1);
  text.resize(std::min(end, text.size()));
}

// A missing or negative number reads as -1, which means no position.
int ReadSeq(std::string_view key) { return std::clamp(Storage::GetInt(key, -1), -1, LAST_POSSIBLE_SEQ); }

void StoreSeqs() {
  Storage::SetInt(PP_MAX_SAVED_SEQ, GameState::maxSeq);
  Storage::SetInt(PP_CURR_SEQ, GameState::currSeq);
}

void StoreOutcome() {
  Storage::SetBool(PP_FINISHED, GameState::finished);
  Storage::SetInt(PP_REWARD, GameState::reward);
}

}  // namespace

void GameState::NewGame(std::string name, DealKind kind, std::optional<uint64_t> seed) {
  gameName = std::move(name);
  preview = kind == DealKind::PREVIEW;
  // Draws move randSeed on while startSeed stays, so RestartGame can return to it.
  startSeed = randSeed = seed.value_or((UnixTime::CurrentTimeMillis() & SEED_MASK) ^ RAND_XOR_NUM);
  currSeq = maxSeq = -1;
  started = finished = false;
  reward = 0;
  if (preview) return;
  // The sequence numbers are not written here; the first SaveItems stores them.
  Storage::SetString(PP_GAME_NAME, gameName);
  Storage::SetString(PP_START_SEED, std::to_string(startSeed));
  Storage::SetBool(PP_STARTED, started);
  StoreOutcome();
}

void GameState::Sync() {
  gameName = Storage::GetString(PP_GAME_NAME);
  preview = false;
  startSeed = ParseNumber<uint64_t>(Storage::GetString(PP_START_SEED)).value_or(0);
  currSeq = ReadSeq(PP_CURR_SEQ);
  maxSeq = ReadSeq(PP_MAX_SAVED_SEQ);
  started = Storage::GetBool(PP_STARTED, false);
  finished = Storage::GetBool(PP_FINISHED, false);
  const int storedReward = Storage::GetInt(PP_REWARD, 0);
  // Any negative number reads as NO_REWARD, so IsWon is false for it.
  reward = storedReward < 0 ? NO_REWARD : IndexOrZero(storedReward, REWARD_VARIANTS);
}

void GameState::RestartGame() {
  if (preview) return;
  // Redo has nothing left to reach. The flag started keeps its value, since the deal is the same.
  currSeq = maxSeq = 0;
  randSeed = startSeed;
  finished = false;
  reward = 0;
  StoreOutcome();
  StoreSeqs();
  Storage::Save();
}

void GameState::SetFinished(Outcome outcome) {
  finished = true;
  // RandomInt is used instead of NextInt, so that a win does not move the deal's generator.
  reward = outcome == Outcome::WON ? RandomInt(REWARD_VARIANTS) : NO_REWARD;
  if (preview) return;
  StoreOutcome();
  Storage::Save();
}

int GameState::NextBits(int bits) {
  randSeed = (randSeed * RAND_XOR_NUM + RAND_ADD_NUM) & SEED_MASK;
  // Takes the top bits, because the low bits of such a generator repeat after short cycles. The
  // result fits an int for up to 31 bits.
  return static_cast<int>(randSeed >> (SEED_BITS - bits));
}

int GameState::NextInt(int n) {
  if (n <= 0) return 0;
  // A power of two takes the top bits of the draw: for n = 8 this is the draw shifted right by 28.
  // The product needs 64 bits.
  if ((n & (n - 1)) == 0) return static_cast<int>((int64_t{n} * NextBits(DRAW_BITS)) >> DRAW_BITS);
  // For n = 52, the 24 draws from 2147483624 up are rejected and drawn again.
  for (;;) {
    const int bits = NextBits(DRAW_BITS);
    const int value = bits % n;
    // The last, partial range of draws would favour the low results.
    if (bits - value <= std::numeric_limits<int>::max() - (n - 1)) return value;
  }
}

void GameState::SaveItems(std::string_view position) {
  if (preview) return;
  // Saving after undoing from 9 to 5 makes both numbers 6, so the old 7 to 9 are out of reach.
  maxSeq = ++currSeq;
  const std::string key = GroupKey(currSeq);
  std::string group;
  if (const int line = currSeq % GROUP_SIZE; line > 0) {
    group = Storage::GetString(key);
    KeepFirstLines(group, line);
    group += '\n';
  }
  // The packed text must not contain a newline, as LoadItems splits the group on it.
  group += Packer::Pack(position);
  Storage::SetString(key, std::move(group));
  StoreSeqs();
  // Position 0 is only the deal; the first move makes position 1.
  if (currSeq > 0 && !started) {
    started = true;
    Storage::SetBool(PP_STARTED, started);
  }
  Storage::Save();
}

std::optional<std::string> GameState::LoadItems(int seq) {
  if (preview || seq < 0) return std::nullopt;
  const std::string group = Storage::GetString(GroupKey(seq));
  const auto lines = Split(group, '\n');
  // A group that has lost lines holds no position where they stood: a line further on is another position.
  const size_t line = seq % GROUP_SIZE;
  if (line >= lines.size() || lines[line].empty()) return std::nullopt;
  auto position = Packer::Unpack(lines[line]);
  // Loading the current position again writes nothing. maxSeq is left alone, so redo still works
  // after an undo.
  if (position && seq != currSeq) {
    currSeq = seq;
    Storage::SetInt(PP_CURR_SEQ, currSeq);
    Storage::Save();
  }
  return position;
}

}  // namespace baize
