// A scene-graph node that shows a list of pictures, back to front. It keeps its nodes and textures from frame to frame
// and touches only those that change, so the software renderer repaints no more than what has moved.
#pragma once

#include <QQuickWindow>
#include <QSGImageNode>
#include <functional>
#include <memory>
#include <unordered_map>

namespace baize {

// It is a transform node because the software renderer forgets the transforms above a plain node when it gains a child.
class SpriteLayer final : public QSGTransformNode {
 public:
  // The layer that an item's updatePaintNode was given, or a new one.
  static SpriteLayer& Begin(QSGNode* oldNode, QQuickWindow& window);

  bool Has(const QString& key) const { return textures.contains(key); }
  // `draw` is called only when the key is new.
  QSGTexture& Texture(const QString& key, const std::function<QImage()>& draw);
  // Without a transform, `area` is the picture's own size, on whole pixels of the window.
  void Add(QSGTexture& texture, const QRectF& area, const QTransform& transform = {});
  // Removes what is left of the last frame.
  QSGNode* End();

 private:
  struct Entry {
    std::unique_ptr<QSGTexture> texture;
    bool used = false;
  };

  explicit SpriteLayer(QQuickWindow& window) : window(window) {}

  QQuickWindow& window;
  std::unordered_map<QString, Entry> textures;
  QSGNode* next = nullptr;
};

}  // namespace baize
