/*
 * Adds the time of the present run to the time played before it. Pausing folds the run into that
 * total and stores it.
 */
#include "engine/play_clock.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/storage.h"
#include "core/text.h"
#include "core/unix_time.h"
#include "engine/game_state.h"

namespace baize {
namespace {

constexpr std::string_view SAVED_SESS_TIME = "SessTime";

}  // namespace

int64_t PlayClock::GetGameTime() const {
  if (prevSessTime < 0) return NO_CLOCK;
  if (!sessionStarted) return prevSessTime;
  // The calendar may have been set back.
  return SaturatingAdd(prevSessTime, std::max<int64_t>(0, UnixTime::CurrentTimeMillis() - *sessionStarted));
}

void PlayClock::StartTimers() {
  prevSessTime = 0;
  SaveSessTime();
  ResumeTimers();
}

void PlayClock::LoadTimers() {
  const std::string stored = Storage::GetString(SAVED_SESS_TIME);
  // Nothing stored means no clock, while unreadable text counts as zero time played.
  prevSessTime = stored.empty() ? NO_CLOCK : ParseNumber<int64_t>(stored).value_or(0);
}

void PlayClock::ResumeTimers() {
  // A second call while running keeps the first start, so no time is lost.
  if (!sessionStarted) sessionStarted = UnixTime::CurrentTimeMillis();
}

void PlayClock::PauseTimers() {
  // Must come before the reset, after which GetGameTime no longer sees the run.
  prevSessTime = GetGameTime();
  sessionStarted.reset();
  SaveSessTime();
}

void PlayClock::SaveSessTime() const {
  if (prevSessTime < 0 || GameState::preview) return;
  Storage::SetString(SAVED_SESS_TIME, std::to_string(prevSessTime));
  Storage::Save();
}

}  // namespace baize
