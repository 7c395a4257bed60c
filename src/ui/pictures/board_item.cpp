#include "ui/pictures/board_item.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "ui/pictures/card_art.h"
#include "ui/pictures/sprite_layer.h"

namespace baize {
namespace {

// The cards' own, so that they never wait behind other work. More threads hardly draw a board sooner, and each keeps
// memory of its own.
class Painters final : public QThreadPool {
 public:
  static Painters& Pool() {
    static Painters pool;
    return pool;
  }

 private:
  static constexpr int MOST_THREADS = 4;

  Painters() { setMaxThreadCount(std::min(MOST_THREADS, QThread::idealThreadCount())); }
};

}  // namespace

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
  const QRectF area(origin * density, size() * density);
  const CardArt::Height height = lifted ? CardArt::Height::LIFTED : CardArt::Height::LYING;
  struct Placed {
    QString key;
    QPoint corner;
    std::function<QImage()> draw;
  };
  std::vector<Placed> images;
  CardArt::Walk(
      picture, area, height,
      [&images](const QString& key, QPoint corner, const std::function<QImage()>& draw) {
        images.push_back({key, corner, draw});
      },
      CardArt::Kept::ON_DISK);
  // The images that the frame lacks are drawn side by side, the slow ones first, and the frame waits only for them.
  // Meanwhile this thread draws those that no painter has begun, from the last.
  std::vector<const Placed*> lacking;
  for (const Placed& image : images) {
    if (!layer.Has(image.key)) lacking.push_back(&image);
  }
  std::ranges::stable_partition(lacking, [](const Placed* image) { return CardArt::DrawsSlowly(image->key); });
  std::unordered_map<QString, std::future<QImage>> drawing;
  std::vector<QRunnable*> waiting;
  for (const Placed* image : lacking) {
    if (drawing.contains(image->key)) continue;
    auto task = std::make_shared<std::packaged_task<QImage()>>(image->draw);
    drawing.emplace(image->key, task->get_future());
    waiting.push_back(QRunnable::create([task] { (*task)(); }));
    Painters::Pool().start(waiting.back());
  }
  for (QRunnable* runnable : std::views::reverse(waiting)) {
    if (!Painters::Pool().tryTake(runnable)) continue;
    runnable->run();
    delete runnable;
  }
  for (const Placed& image : images) {
    QSGTexture& texture = layer.Texture(image.key, [&] {
      const auto drawn = drawing.find(image.key);
      return drawn != drawing.end() ? drawn->second.get() : image.draw();
    });
    layer.Add(texture, {QPointF(image.corner) / density - origin, QSizeF(texture.textureSize()) / density});
  }
  return layer.End();
}

}  // namespace baize
