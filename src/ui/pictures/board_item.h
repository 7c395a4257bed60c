// Board in QML: shows a BoardPicture, fitted into the middle of the item. Shadows and dragged cards may reach outside.
#pragma once

#include <QQuickItem>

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
  BoardPicture picture;
  bool lifted = false;
};

}  // namespace baize
