#include "ui/pictures/board_item.h"

#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "app/qt_geometry.h"
#include "ui/pictures/card_art.h"
#include "ui/pictures/sprite_layer.h"

namespace baize {
namespace {

// Draws on the threads of Qt's own pool. There the raster engine fills each shape on the thread that paints it, where
// on any other thread it would split every fill of more than a few lines across the pool and wait for the parts: for
// shapes as small as a card that costs more than it saves, and most of all on a busy machine. At most half the pool
// draws, so that it keeps threads for the fills of the window's own thread: a painter may wait for an image that this
// thread is drawing, such as the blank card under every face. A pool of one thread keeps it for those fills, and the
// window's thread then draws every image itself.
class Painters {
 public:
  static Painters& Get() {
    static Painters painters;
    return painters;
  }

  void Start(std::function<void()> task) {
    {
      const std::scoped_lock lock(mutex);
      waiting.push_back(std::move(task));
      if (drawing >= std::min(MOST_THREADS, QThreadPool::globalInstance()->maxThreadCount() / 2)) return;
      ++drawing;
    }
    // Outside the lock, since the pool may first have to make a thread, and the painters take their tasks meanwhile.
    QThreadPool::globalInstance()->start([this] {
      while (std::function<void()> next = Next()) next();
    });
  }

  // The task that was started last and that no painter has begun, if there is one.
  std::function<void()> TakeLast() {
    const std::scoped_lock lock(mutex);
    if (waiting.empty()) return {};
    std::function<void()> last = std::move(waiting.back());
    waiting.pop_back();
    return last;
  }

 private:
  static constexpr int MOST_THREADS = 8;

  std::function<void()> Next() {
    const std::scoped_lock lock(mutex);
    if (waiting.empty()) {
      --drawing;
      return {};
    }
    std::function<void()> first = std::move(waiting.front());
    waiting.pop_front();
    return first;
  }

  std::mutex mutex;
  std::deque<std::function<void()>> waiting;
  int drawing = 0;
};

struct Placed {
  QString key;
  QPoint corner;
  std::function<QImage()> draw;
};

// The images of a board fitted into an area of the window's pixels, from back to front. Those of the screen are also
// kept on disk.
std::vector<Placed> Walked(const BoardPicture& picture, const QRectF& area, bool lifted) {
  std::vector<Placed> images;
  CardArt::Walk(
      picture, area, lifted ? CardArt::Height::LIFTED : CardArt::Height::LYING,
      [&images](const QString& key, QPoint corner, const std::function<QImage()>& draw) {
        images.push_back({key, corner, draw});
      },
      CardArt::Kept::ON_DISK);
  return images;
}

// Begins the images that are wanted on the painters, the slow ones first and each key once, and gives them by key.
std::unordered_map<QString, std::future<QImage>> Begin(const std::vector<Placed>& images,
                                                       const std::function<bool(const Placed&)>& wanted) {
  std::vector<const Placed*> begun;
  for (const Placed& image : images) {
    if (wanted(image)) begun.push_back(&image);
  }
  std::ranges::stable_partition(begun, [](const Placed* image) { return CardArt::DrawsSlowly(image->key); });
  std::unordered_map<QString, std::future<QImage>> drawing;
  for (const Placed* image : begun) {
    if (drawing.contains(image->key)) continue;
    auto task = std::make_shared<std::packaged_task<QImage()>>(image->draw);
    drawing.emplace(image->key, task->get_future());
    Painters::Get().Start([task] { (*task)(); });
  }
  return drawing;
}

}  // namespace

BoardItem::BoardItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &BoardItem::changed, this, &QQuickItem::update);
  connect(this, &BoardItem::changed, this, &BoardItem::DrawAhead);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

// A picture keeps its size from move to move, so only the first of a new board or a new size draws ahead. The images
// are made once however many ask for them, so the frame takes those that are done and waits for the others.
void BoardItem::DrawAhead() {
  if (drawnArea.isEmpty()) return;
  // The window's, at the last frame: while it is off the screen, an item has no window.
  const QSizeF area = size() * drawnDensity;
  const QSizeF board = ToQt(picture.size);
  if (area.isEmpty() || (area == drawnArea && board == drawnBoard)) return;
  ahead = Begin(Walked(picture, {{}, area}, lifted), [](const Placed& /*image*/) { return true; });
  drawnArea = area;
  drawnBoard = board;
}

QSGNode* BoardItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  SpriteLayer& layer = SpriteLayer::Begin(oldNode, *window());
  // The walk is in the window's pixels, so that cards are sharp wherever the item stands.
  const double density = window()->effectiveDevicePixelRatio();
  const QPointF origin = mapToScene({});
  const QRectF area(origin * density, size() * density);
  if (!picture.images.empty() && !area.isEmpty()) {
    drawnArea = area.size();
    drawnBoard = ToQt(picture.size);
    drawnDensity = density;
  }
  const std::vector<Placed> images = Walked(picture, area, lifted);
  // The images that the frame lacks are drawn side by side, and the frame waits only for them. Meanwhile this thread
  // draws those that no painter has begun, from the last. Those begun ahead are not begun again, since the memory keeps
  // only the last few whole cards that were drawn, and a large board would draw them twice.
  std::unordered_map<QString, std::future<QImage>> drawing =
      Begin(images, [&](const Placed& image) { return !layer.Has(image.key) && !ahead.contains(image.key); });
  drawing.merge(ahead);
  ahead.clear();
  while (std::function<void()> last = Painters::Get().TakeLast()) last();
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
