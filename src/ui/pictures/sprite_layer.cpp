#include "ui/pictures/sprite_layer.h"

namespace baize {
namespace {

// Enough for a pack, the slots and the marks. More than that are left over from other sizes and styles.
constexpr size_t MAX_TEXTURES = 90;

}  // namespace

SpriteLayer& SpriteLayer::Begin(QSGNode* oldNode, QQuickWindow& window) {
  SpriteLayer& layer = oldNode != nullptr ? *static_cast<SpriteLayer*>(oldNode) : *new SpriteLayer(window);
  layer.next = layer.firstChild();
  for (auto& [key, entry] : layer.textures) entry.used = false;
  return layer;
}

QSGTexture& SpriteLayer::Texture(const QString& key, const std::function<QImage()>& draw) {
  Entry& entry = textures[key];
  if (!entry.texture) entry.texture.reset(window.createTextureFromImage(draw()));
  entry.used = true;
  return *entry.texture;
}

void SpriteLayer::Add(QSGTexture& texture, const QRectF& area, const QTransform& transform) {
  const bool isNew = next == nullptr;
  auto* place = isNew ? new QSGTransformNode : static_cast<QSGTransformNode*>(next);
  auto* image = isNew ? window.createImageNode() : static_cast<QSGImageNode*>(place->firstChild());
  if (image->texture() != &texture) {
    image->setTexture(&texture);
    image->setSourceRect(QRectF({}, texture.textureSize()));
  }
  if (image->rect() != area) image->setRect(area);
  if (place->matrix() != QMatrix4x4(transform)) place->setMatrix(transform);
  // A picture that is not turned or scaled lies at its own size on whole pixels, where smoothing changes no pixel; the
  // software renderer would still smooth it, at a half to a quarter of the speed.
  const QSGTexture::Filtering filtering = transform.isIdentity() ? QSGTexture::Nearest : QSGTexture::Linear;
  if (image->filtering() != filtering) image->setFiltering(filtering);
  if (isNew) {
    place->appendChildNode(image);
    appendChildNode(place);
  }
  next = place->nextSibling();
}

QSGNode* SpriteLayer::End() {
  while (next != nullptr) delete std::exchange(next, next->nextSibling());
  if (textures.size() > MAX_TEXTURES) std::erase_if(textures, [](const auto& entry) { return !entry.second.used; });
  return this;
}

}  // namespace baize
