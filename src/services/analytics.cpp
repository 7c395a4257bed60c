/*
 * Turns game milestones into analytics events and attribution tokens. Each call fetches the
 * services through Online and tests the pointer that it needs, so one service may be absent while
 * the other still works.
 */
#include "services/analytics.h"

#include <algorithm>
#include <array>

#include "build_settings.h"

namespace baize {
namespace {

using build_settings::ATTRIBUTION_STAR_TOKENS;
using build_settings::ATTRIBUTION_WIN_TOKENS;

// Star totals with the token that each one tracks. They are matched by equality, so a total that
// goes from 4 straight to 6 does not track the entry for 5.
constexpr std::array<Analytics::AttributionToken, 4> attributionStarTokens{{{1, ATTRIBUTION_STAR_TOKENS[0]},
                                                                            {3, ATTRIBUTION_STAR_TOKENS[1]},
                                                                            {5, ATTRIBUTION_STAR_TOKENS[2]},
                                                                            {10, ATTRIBUTION_STAR_TOKENS[3]}}};
constexpr std::array<Analytics::AttributionToken, 2> attributionWinTokens{
    {{5, ATTRIBUTION_WIN_TOKENS[0]}, {20, ATTRIBUTION_WIN_TOKENS[1]}}};
// The last total that gets an analytics event: 10 is logged, 11 is not.
constexpr int MOST_STARS_LOGGED = 10;

}  // namespace

void Analytics::Init(bool allowAnalytics) {
  // False leaves the recording setting as it is and does not switch it off.
  if (allowAnalytics) EnableAnalytics(true);
  if (Online().analytics == nullptr) return;
  // The callback captures nothing and looks the services up again, so it holds even if the answer
  // comes after this instance is gone.
  Online().analytics->CheckDependencies([](bool available) {
    if (available && Online().crashReporter != nullptr) Online().crashReporter->ReportUncaughtExceptionsAsFatal();
  });
}

void Analytics::EnableAnalytics(bool allowAnalytics) {
  if (Online().analytics != nullptr) Online().analytics->SetRecording(allowAnalytics);
}

void Analytics::StartAttribution() {
  if (Online().attribution == nullptr) return;
  Online().attribution->StartAttribution(
      {.appToken = build_settings::ATTRIBUTION_APP_TOKEN, .environment = "production", .logLevel = "warning"});
}

void Analytics::LogStartGame(std::string_view gameName) { LogEvent("start", {{"game", std::string(gameName)}}); }

void Analytics::LogFinishGame(std::string_view gameName) { LogEvent("finish", {{"game", std::string(gameName)}}); }

void Analytics::LogHelpGame(std::string_view gameName) { LogEvent("help", {{"game", std::string(gameName)}}); }

void Analytics::LogDeviceInfo(std::string_view size, std::string_view orientation) {
  LogEvent("device", {{"size", std::string(size)},
                      {"orientation", std::string(orientation)},
                      {"installer_package", Online().installer.value_or("unknown")}});
}

void Analytics::LogTotalWins(int totalWins) {
  // The table decides about both services here: 5 wins are logged and tracked, 6 wins are neither.
  const auto token = FindAttributionToken(attributionWinTokens, totalWins);
  if (!token) return;
  LogEvent("total_" + std::to_string(totalWins) + "_wins");
  TrackEvent(*token);
}

void Analytics::LogTotalStars(int totalStars) {
  // Unlike wins, stars are logged and tracked independently: a total of 2 is only logged, 3 is
  // logged and tracked, and 11 is neither.
  if (totalStars <= MOST_STARS_LOGGED) LogEvent("total_" + std::to_string(totalStars) + "_stars");
  if (const auto token = FindAttributionToken(attributionStarTokens, totalStars)) TrackEvent(*token);
}

std::optional<std::string_view> Analytics::FindAttributionToken(std::span<const AttributionToken> tokenList,
                                                                int findValue) {
  const auto entry = std::ranges::find(tokenList, findValue, &AttributionToken::valueInt);
  // Zero never matches, even if a table should hold it.
  if (findValue == 0 || entry == tokenList.end()) return std::nullopt;
  return entry->token;
}

const OnlineServices& Analytics::Online() {
  // Stands in while there is no instance, so callers need to test only the service pointers, not
  // `inst`. It is static because a reference to it is returned.
  static const OnlineServices NONE;
  return inst != nullptr ? inst->online : NONE;
}

void Analytics::LogEvent(std::string_view name, const AnalyticsService::Parameters& parameters) {
  if (Online().analytics != nullptr) Online().analytics->LogEvent(name, parameters);
}

void Analytics::TrackEvent(std::string_view token) {
  if (Online().attribution != nullptr) Online().attribution->TrackEvent(token);
}

}  // namespace baize
