// Makes the small pictures of the games' opening positions, one a frame while the list is shown and still, and keeps
// them in the preferences. None is held in memory: a cell of the list reads its own when it comes into view.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/step.h"

namespace baize {

struct BoardPicture;
class GameListController;

class ThumbNailGenerator final : public QObject {
  Q_OBJECT

 public:
  static constexpr QSize THUMBNAIL_SIZE{200, 150};

  explicit ThumbNailGenerator(const GameListController& gameList);

  // Goes on with the pictures that are missing, the likeliest to be seen first.
  void StartExportGameList();
  void StopExportGameList() { exportGameListRoutine.Stop(); }
  bool IsExporting() const { return exportGameListRoutine.IsRunning(); }

  // What should be a PNG image; none while the game has no picture.
  static std::optional<QByteArray> GetSpriteFromStorage(std::string_view gameKey);
  // For a stored picture that has turned out to be no image.
  void RenderAnew(std::string_view gameKey);

  // Draws a dealt game as a PNG image of THUMBNAIL_SIZE. The scenes set it; without it nothing is made.
  std::function<QByteArray(const BoardPicture&)> paint;

 signals:
  void pictureMade(const QString& gameKey);

 private:
  Step ExportGameList();
  void Render(const std::string& gameKey);

  const GameListController& gameList;
  // The games that have not been looked at yet. A game may stand in it twice.
  std::deque<std::string> workList;
  bool allGamesListed = false;
  Step exportGameListRoutine;
};

}  // namespace baize
