/*
 * Fills the statistics panel for the current game and carries out what the player types into its
 * confirmation box. ShowStats formats the stored numbers and leaves the confirmation;
 * ShowResetConfirm enters it. InputChanged turns the typed text into a Word, and PerformReset acts
 * on that Word alone, never on the text. A wipe needs a second confirmation in a message box
 * before PerformWipe clears anything.
 */
#include "app/panels/stats_popup.h"

#include <QLocale>
#include <chrono>

#include "app/main_controller.h"
#include "app/progress/game_statistics.h"
#include "app/qt_text.h"
#include "build_settings.h"
#include "core/lang_utils.h"
#include "core/text.h"
#include "core/unix_time.h"
#include "engine/game_factory.h"
#include "services/advert_controller.h"

namespace baize {
namespace {

constexpr std::string_view RESET_STRING = "RESET";
constexpr std::string_view RESETALL_STRING = "RESETALL";
constexpr double DISABLED_ALPHA = 0.3;

}  // namespace

void StatsPopup::ShowStats() {
  const Stats& stats = GameStatistics::GetStats(GameState::gameName);
  began = ToQt(stats.began <= 0 ? LangUtils::GetString("stats_no_period")
                                : LangUtils::GetString("stats_period", GetAge(stats.began)));
  played = ToQt(LangUtils::GetString("stats_games_played", stats.starts));
  wins = ToQt(LangUtils::GetString("stats_game_wins", stats.finishes));
  winRate = stats.starts > 0 ? GetWinRate(stats.starts, stats.finishes) : QString();
  bestTime = stats.fastest > 0 ? ToQt(GameStatistics::FormatTime(stats.fastest, /*allowZero=*/false)) : QString();
  // Resets a copy and compares it with the original, so the button follows whatever ResetStats
  // really clears.
  Stats reset = stats;
  reset.ResetStats();
  canReset = reset != stats;
  confirm = false;
  emit changed();
}

void StatsPopup::ShowResetConfirm() {
  confirm = true;
  confirmDesc = ToQt(LangUtils::GetString("reset_desc_text", GameFactory::GetDisplayName(GameState::gameName)));
  // Drops the word left from an earlier visit, which would otherwise still be in force while the
  // box is empty.
  InputChanged({});
  emit changed();
}

void StatsPopup::InputChanged(const QString& typed) {
  constexpr std::pair<std::string_view, Word> WORDS[] = {{RESET_STRING, Word::RESET},
                                                         {RESETALL_STRING, Word::RESET_ALL},
                                                         {build_settings::WIPE_CODE, Word::WIPE},
                                                         {build_settings::ADVERT_TEST_CODE, Word::ADVERT_TEST}};
  // The whole text must match, in upper or lower case: "reset" counts, while "reseta" falls back
  // to NONE until "resetall" is complete.
  word = Word::NONE;
  for (const auto& [spelling, meaning] : WORDS) {
    if (EqualsIgnoreCase(typed.toStdString(), spelling)) word = meaning;
  }
  emit wordChanged();
}

void StatsPopup::PerformReset() {
  switch (word) {
    case Word::NONE:
      // Stays in the confirmation. Every other word ends at ShowStats below, which closes it and
      // shows the new numbers.
      return;
    case Word::RESET:
      GameStatistics::GetStats(GameState::gameName).ResetStats();
      GameStatistics::Flush();
      break;
    case Word::RESET_ALL:
      for (auto& [key, stats] : GameStatistics::allStats) {
        // Games that were never begun are left as they are.
        if (stats.began > 0) stats.ResetStats();
      }
      GameStatistics::Flush();
      break;
    case Word::WIPE:
      // Only asks; the statistics are unchanged when ShowStats runs below.
      ShowWipeConfirm();
      break;
    case Word::ADVERT_TEST:
      AdvertController::TestingAdverts();
      break;
  }
  ShowStats();
}

void StatsPopup::Close() {
  if (confirm) {
    ShowStats();
  } else {
    MainController::inst->OpenGamePopup(SLIDE_TIME, /*isFinish=*/false);
  }
}

void StatsPopup::ShowWipeConfirm() {
  MessageBoxController& box = MainController::inst->OpenMsgBoxPanel(
      SLIDE_TIME, "<color='#ffff66'><b>" + LangUtils::GetString("wipeclean_title") + "</b></color>\n" +
                      LangUtils::GetString("wipeclean_desc_text"));
  box.AddButton(LangUtils::GetString("wipeclean_yes"), PerformWipe);
  box.SetClose(LangUtils::GetString("wipeclean_no"));
}

// The gems, and what they have bought, stay.
void StatsPopup::PerformWipe() {
  for (const auto& [key, stats] : GameStatistics::allStats) GameStatistics::SetWins(key, {});
  GameStatistics::userTrophies = 0;
  GameStatistics::Flush();
  // Opens the panel afresh, since its lines were formatted before the wipe.
  MainController::inst->OpenStatsPopup();
}

std::string StatsPopup::GetAge(int64_t time) {
  using std::chrono::days, std::chrono::hours, std::chrono::minutes;
  // A unit is used from two of it upwards, and division drops the rest: 47 hours stay "47 hours",
  // 71 hours become 2 days, and 90 seconds count as one minute. A time in the future gives a
  // negative age, which ends at "a few seconds".
  const Millis age(UnixTime::CurrentTimeMillis() - time);
  if (age >= days(2)) return LangUtils::GetString("period_in_days", age / days(1));
  if (age >= hours(2)) return LangUtils::GetString("period_in_hours", age / hours(1));
  if (age >= minutes(2)) return LangUtils::GetString("period_in_minutes", age / minutes(1));
  return LangUtils::GetString(age >= minutes(1) ? "period_one_minute" : "period_few_seconds");
}

// A low rate gets decimals, so that it does not read as nothing.
QString StatsPopup::GetWinRate(int played, int wins) {
  // No games give 0 instead of a division by zero.
  const float rate = played >= 1 ? static_cast<float>(wins) * 100 / static_cast<float>(played) : 0;
  int decimals = 0;
  // 1 win in 300 games shows 0.33, 1 in 40 shows 2.5 and 1 in 3 shows 33. Exactly 0 keeps no
  // decimals.
  if (rate > 0 && rate < 10) decimals = rate < 1 ? 2 : 1;
  return QLocale().toString(rate, 'f', decimals) + '%';
}

// Only dims the button; it is PerformReset that ignores an unknown word.
double StatsPopup::OkOpacity() const { return word == Word::NONE ? DISABLED_ALPHA : 1; }

}  // namespace baize
