// Board in QML: shows a BoardPicture, fitted into the middle of the item. Shadows and dragged cards may reach outside.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <future>
#include <unordered_map>

#include "app/board_picture.h"

namespace baize {

class BoardItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Board)
  Q_PROPERTY(baize::BoardPicture picture MEMBER picture NOTIFY changed)
  Q_PROPERTY(bool lifted MEMBER lifted NOTIFY changed)

 public:
  explicit BoardItem(QQuickItem* parent = nullptr);

 signals:
  void changed();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  // Begins the images of a picture whose cards are of a new size, such as a game that has just begun, so that they are
  // being drawn while the rest of the frame is made.
  void DrawAhead();

  BoardPicture picture;
  bool lifted = false;
  // Of the last frame that showed cards, in the window's pixels; none before the first, when the item may not have its
  // last size yet.
  QSizeF drawnArea;
  QSizeF drawnBoard;
  double drawnDensity = 1;
  // What was begun ahead, by key, for the next frame to take.
  std::unordered_map<QString, std::future<QImage>> ahead;
};

}  // namespace baize
