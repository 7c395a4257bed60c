#include "ui/pictures/board_item.h"

#include "ui/pictures/card_art.h"
#include "ui/pictures/sprite_layer.h"

namespace baize {

BoardItem::BoardItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &BoardItem::changed, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QSGNode* BoardItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  SpriteLayer& layer = SpriteLayer::Begin(oldNode, *window());
  // The walk is in the window's pixels, so that cards are sharp wherever the item stands.
  const double density = window()->effectiveDevicePixelRatio();
  const QPointF origin = mapToScene({});
  CardArt::Walk(picture, {origin * density, size() * density},
                lifted ? CardArt::Height::LIFTED : CardArt::Height::LYING,
                [&](const QString& key, QPoint corner, const std::function<QImage()>& draw) {
                  QSGTexture& texture = layer.Texture(key, draw);
                  layer.Add(texture, {QPointF(corner) / density - origin, QSizeF(texture.textureSize()) / density});
                });
  return layer.End();
}

}  // namespace baize
