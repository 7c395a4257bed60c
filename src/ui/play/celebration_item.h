// Celebration in QML: shows the play screen's win celebration, which moves within this item.
#pragma once

#include <QQuickItem>

#include "engine/celebration/reward_controller.h"

namespace baize {

class CelebrationItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Celebration)

 public:
  explicit CelebrationItem(QQuickItem* parent = nullptr);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  RewardController& reward;
};

}  // namespace baize
