/*
 * Builds the sections of the game list from the progress, the recent games and the catalogue.
 * UpdateDisplay compares fresh entries with the old ones and signals the differences. The page of
 * all games is made lazily: a new filter or page goes through TurnTo, which only marks it stale,
 * and reading its entries or the page count makes it. A click puts the game first among the recent
 * ones and hands it to the main controller.
 */
#include "app/list/game_list_controller.h"

#include <algorithm>

#include "app/list/game_entry.h"
#include "app/list/game_filter.h"
#include "app/main_controller.h"
#include "app/progress/game_statistics.h"
#include "app/qt_text.h"
#include "build_settings.h"
#include "core/game_options.h"
#include "engine/game_factory.h"
#include "platform/platform.h"
#include "services/advert_controller.h"
#include "services/remote_config.h"

namespace baize {
namespace {

// A tap this soon after the last scroll event still counts as part of the scrolling.
constexpr Millis SCROLL_AFTERMATH{100};

Millis Now() { return Platform::Current().clock.EngineTime(); }

}  // namespace

GameListController::GameListController() { UpdateDisplay(); }

const std::vector<std::string>& GameListController::SortedGames() const {
  if (sortedGames.empty()) sortedGames = GameFactory::GetAllGames(GameFactory::Order::DISPLAY_NAME);
  return sortedGames;
}

int GameListController::GameCount() const { return static_cast<int>(GameFactory::GetAllGames().size()); }

void GameListController::UpdateDisplay() {
  // The stars stay hidden only while the setting asks for it and no game has been won.
  const bool hideStars =
      RemoteConfig::GetConfigBool(RemoteConfig::HIDE_STARS, /*defaultVal=*/true) && !GameStatistics::anyGameWon;
  // The games just won become the new stars, their shared list is emptied, and the former new
  // stars are kept for the comparison below. This must come before the first call of Entry, which
  // looks into newStars. A second update without a win in between takes the marks away again.
  const std::vector<std::string> starsBefore = std::exchange(newStars, std::exchange(GameStatistics::gamesJustWon, {}));
  QVariantList lastPlayed;
  for (const std::string& key : GameOptions::GetRecentSet()) lastPlayed.push_back(Entry(key));
  if (lastPlayed != lastPlayedEntries) {
    lastPlayedEntries = std::move(lastPlayed);
    emit lastPlayedChanged();
  }
  QVariantList top;
  for (const std::string_view key : topGames) top.push_back(Entry(key));
  // newStars counts by itself, since hasNewStar hangs on this signal even when the game won is not
  // a top game.
  if (top != topGamesEntries || hideStars != hideAllStars || newStars != starsBefore) {
    topGamesEntries = std::move(top);
    hideAllStars = hideStars;
    emit displayChanged();
  }
  // A page that has not been made yet is made when it is read.
  if (!allGamesMade) {
    UpdateAllGames();
    return;
  }
  const QVariantList before = std::exchange(allGamesEntries, {});
  allGamesMade = false;
  MakeAllGames();
  if (allGamesEntries != before) emit allGamesChanged();
}

void GameListController::ChangeFilter(const QString& text) {
  if (text == ToQt(build_settings::FILTER_ADVERT_TEST_CODE)) {
    AdvertController::TestingAdverts();
    return;
  }
  filterText = text;
  // Back to the first page, since the old page may lie beyond the matches of the new filter.
  TurnTo(1);
}

void GameListController::SelectPage(int page) {
  if (page != selectedPage) TurnTo(page);
}

void GameListController::ClickGame(const QString& gameKey) {
  if (IsScrolling()) return;
  const std::string key = gameKey.toStdString();
  std::vector<std::string> recent = GameOptions::GetRecentSet();
  // Erased before it is inserted, so that a game moves to the front instead of standing twice: A,
  // B, C and a click on C give C, A, B.
  std::erase(recent, key);
  recent.insert(recent.begin(), key);
  GameOptions::SetRecentSet(recent);
  MainController::inst->StartPlay(key);
}

void GameListController::OnScroll() { scrollEnd = Now() + SCROLL_AFTERMATH; }

bool GameListController::IsScrolling() const { return Now() <= scrollEnd; }

void GameListController::UpdateAllGames() {
  allGamesMade = false;
  emit allGamesChanged();
}

void GameListController::MakeAllGames() {
  if (std::exchange(allGamesMade, true)) return;
  const GameFilter filter(filterText);
  allGamesEntries.clear();
  pageCount = 0;
  for (int matches = 0; const std::string& key : SortedGames()) {
    if (!filter.MatchFilter(ToQt(GameFactory::GetDisplayName(key)))) continue;
    // Matches 0 to 49 fall on page 1, and match 50 opens page 2. After the loop this is the page
    // of the last match, or 0 when nothing matched, so the loop must run to the end even when the
    // selected page is full.
    pageCount = matches++ / GAMES_PER_PAGE + 1;
    if (pageCount == selectedPage) allGamesEntries.push_back(Entry(key));
  }
}

const QVariantList& GameListController::AllGamesEntries() {
  MakeAllGames();
  return allGamesEntries;
}

int GameListController::PageCount() {
  MakeAllGames();
  return pageCount;
}

void GameListController::TurnTo(int page) {
  selectedPage = page;
  emit pageTurned();
  UpdateAllGames();
}

QVariant GameListController::Entry(std::string_view gameKey) const {
  return QVariant::fromValue(GameEntry::Of(gameKey, std::ranges::find(newStars, gameKey) != newStars.end()));
}

}  // namespace baize
