/*
 * Draws the win celebration that the reward controller moves. Each celebrationMoved signal asks
 * for a repaint, which shows the reward's current pictures through a SpriteLayer kept from frame
 * to frame, while a change of the item's size gives the reward its new area.
 */
#include "ui/play/celebration_item.h"

#include "app/main_controller.h"
#include "app/qt_geometry.h"
#include "ui/pictures/art.h"
#include "ui/pictures/sprite_layer.h"

namespace baize {

CelebrationItem::CelebrationItem(QQuickItem* parent)
    : QQuickItem(parent), reward(MainController::inst->gameController.reward) {
  setFlag(ItemHasContents);
  connect(&MainController::inst->playScreen, &PlayScreen::celebrationMoved, this, &QQuickItem::update);
}

void CelebrationItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  const Size area = FromQt(newGeometry.size());
  reward.SetArea(area.width, area.height);
}

QSGNode* CelebrationItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  SpriteLayer& layer = SpriteLayer::Begin(oldNode, *window());
  for (const RewardPicture& picture : reward.Pictures()) {
    const QString name = QString::fromStdString(picture.asset);
    const QRectF area(ToQt(picture.pos), ToQt(picture.size));
    // A picture that grows is drawn once for each whole step of its scale.
    const QSize pixels = (area.size() * std::ceil(picture.scale) * window()->effectiveDevicePixelRatio()).toSize();
    // The width in pixels is part of the key: a picture 50 wide at scale 1.2 and a pixel ratio of
    // 2 is kept as name@200, until its scale passes 2.
    QSGTexture& texture =
        layer.Texture(name + '@' + QString::number(pixels.width()), [&] { return Art::Render(name, pixels); });

    // Points are scaled first, then turned, then moved, so the picture's rectangle is laid around
    // the origin to turn about its own centre.
    QTransform transform;
    transform.translate(area.center().x(), area.center().y()).rotate(picture.rotation);
    transform.scale(picture.flipped ? -picture.scale : picture.scale, picture.scale);
    layer.Add(texture, QRectF(area.topLeft() - area.center(), area.size()), transform);
  }
  return layer.End();
}

}  // namespace baize
