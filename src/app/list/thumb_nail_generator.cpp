/*
 * Draws the missing pictures in a coroutine that works through a queue, and stores each as base64
 * text. The constructor queues the recent games and then the top games; the whole catalogue
 * follows once the queue has run dry. A frame draws one picture at most. Stopping the routine
 * leaves the queue as it is, so a later start goes on from there.
 */
#include "app/list/thumb_nail_generator.h"

#include "app/board_picture.h"
#include "app/list/game_list_controller.h"
#include "app/qt_text.h"
#include "core/game_options.h"
#include "core/storage.h"
#include "engine/card_game.h"
#include "engine/game_factory.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace baize {
namespace {

constexpr std::string_view THUMBNAIL_PREF = "Thumbnail";
constexpr std::string_view THUMBNAIL_VERSION_PREF = "ThumbnailVersion";
constexpr int FIRST_THUMBNAIL_VERSION = 1;
constexpr int LATEST_THUMBNAIL_VERSION = 2;
// How many stored pictures are looked up between two frames.
constexpr int LOOKUPS_PER_FRAME = 24;

// Games with the same class share one picture. Without a class only the bare prefix is left, so
// ExportGameList tests for a class before it looks up or draws.
std::string StorageKey(std::string_view gameKey) {
  return std::string(THUMBNAIL_PREF).append(GameFactory::GetGameClass(gameKey).value_or(""));
}

std::string StoredText(std::string_view gameKey) { return Storage::GetString(StorageKey(gameKey)); }

void ClearSpriteStorage() {
  for (const std::string& key : GameFactory::GetAllGames()) Storage::DeleteKey(StorageKey(key));
}

void CheckThumbnailVersion() {
  // A missing version counts as 1, so the old pictures are cleared once and then drawn again.
  if (Storage::GetInt(THUMBNAIL_VERSION_PREF, FIRST_THUMBNAIL_VERSION) >= LATEST_THUMBNAIL_VERSION) return;
  if (!GameOptions::isNewUser) ClearSpriteStorage();
  Storage::SetInt(THUMBNAIL_VERSION_PREF, LATEST_THUMBNAIL_VERSION);
  Storage::Save();
}

}  // namespace

ThumbNailGenerator::ThumbNailGenerator(const GameListController& gameList) : gameList(gameList) {
  // Every picture can be drawn again, so they are the first to go when the disk is full.
  Platform::Current().preferences.isCache = [](std::string_view key) {
    // The version shares the prefix but must not be dropped: without it the next start would clear
    // every picture.
    return key.starts_with(THUMBNAIL_PREF) && key != THUMBNAIL_VERSION_PREF;
  };
  CheckThumbnailVersion();
  const auto append = [this](const auto& keys) {
    for (const auto& key : keys) workList.emplace_back(key);
  };
  append(GameOptions::GetRecentSet());
  append(GameListController::topGames);
  StartExportGameList();
}

void ThumbNailGenerator::StartExportGameList() {
  if (!IsExporting()) exportGameListRoutine = ExportGameList();
}

std::optional<QByteArray> ThumbNailGenerator::GetSpriteFromStorage(std::string_view gameKey) {
  const std::string stored = StoredText(gameKey);
  if (stored.empty()) return std::nullopt;
  return QByteArray::fromBase64(QByteArray::fromStdString(stored));
}

void ThumbNailGenerator::RenderAnew(std::string_view gameKey) {
  // Deleted first, or the lookup would find the old text and skip the game.
  Storage::DeleteKey(StorageKey(gameKey));
  workList.emplace_front(gameKey);
  StartExportGameList();
}

Step ThumbNailGenerator::ExportGameList() {
  while (!workList.empty() || !allGamesListed) {
    co_await NextFrame();
    // Tested after the wait, since the constructor starts the routine before paint can have been
    // set.
    if (!paint) co_return;
    if (gameList.IsScrolling()) continue;
    // In the list's order, which is known by now, since pictures are made only while the list is shown.
    if (workList.empty() && !std::exchange(allGamesListed, true)) {
      for (const std::string& key : gameList.SortedGames()) workList.push_back(key);
    }
    // Games that need nothing are passed over quickly: 240 stored pictures take 10 frames. The
    // first game that needs a picture ends the frame's work.
    for (int lookups = 0; lookups < LOOKUPS_PER_FRAME && !workList.empty(); ++lookups) {
      const std::string key = std::move(workList.front());
      workList.pop_front();
      if (!GameFactory::GetGameClass(key) || !StoredText(key).empty()) continue;
      Render(key);
      break;
    }
  }
}

void ThumbNailGenerator::Render(const std::string& gameKey) {
  // A game that cannot be dealt or drawn has already left the queue, so the routine goes on with
  // the next one.
  try {
    const auto game = CardGame::DealPreview(gameKey);
    const QByteArray image = paint({game->BoardSize(), game->Pictures()});
    Storage::SetString(StorageKey(gameKey), image.toBase64().toStdString());
    Storage::Save();
    emit pictureMade(ToQt(gameKey));
  } catch (const std::exception& error) {
    Log("No thumbnail of " + gameKey + ": " + error.what());
  }
}

}  // namespace baize
