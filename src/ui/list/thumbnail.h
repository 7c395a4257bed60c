// Shows a game's stored thumbnail, shrunk where it does not fit. It holds the picture only while it is visible. The
// thumbnails that a frame shows anew are decoded side by side, between the frame's layout and its drawing.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <future>

namespace baize {

struct BoardPicture;

class Thumbnail : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString gameKey MEMBER gameKey NOTIFY gameKeyChanged)
  // The game has no picture yet.
  Q_PROPERTY(bool awaited MEMBER awaited NOTIFY awaitedChanged)

 public:
  Thumbnail();

  // The picture that is stored for a dealt game, as a PNG image.
  static QByteArray Paint(const BoardPicture& board);

 signals:
  void gameKeyChanged();
  void awaitedChanged();

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  // Decodes and shrinks the stored picture on another thread.
  void Load();
  void DrawAnew();

  QString gameKey;
  std::future<QImage> loading;
  QImage image;  // one pixel for each of the screen's
  bool awaited = false;
};

}  // namespace baize
