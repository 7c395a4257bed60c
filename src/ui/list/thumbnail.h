// Shows a game's stored thumbnail, shrunk where it does not fit. It holds the picture only while it is visible.
#pragma once

#include <QImage>
#include <QQuickItem>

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
  QImage Load() const;

  QString gameKey;
  QImage image;  // one pixel for each of the screen's
  bool awaited = false;
};

}  // namespace baize
