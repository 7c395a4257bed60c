/*
 * Brings a stored PNG to the screen in two steps. A change of key, size or visibility, or a newly
 * made picture, calls for a polish, which drops the old image and starts decoding on the thread
 * pool. The paint step then waits for the result and makes a texture of it. A picture that cannot
 * be decoded is ordered again through DrawAnew, and pictureMade starts the cycle anew.
 */
#include "ui/list/thumbnail.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <memory>

#include "app/main_controller.h"
#include "app/qt_geometry.h"
#include "ui/pictures/card_art.h"

namespace baize {
namespace {

// Leaves a margin around the board.
constexpr double EXTRA_SCALE = 0.9;

// The constructor connects to this generator, so MainController::inst must be set before a
// thumbnail is made.
ThumbNailGenerator& Generator() { return MainController::inst->thumbNailGenerator; }

// A board leaves room for its fans to grow, which would make the opening position look top-heavy.
BoardPicture Centred(BoardPicture board) {
  QRectF covered;
  for (const PlacedImage& placed : board.images) covered |= QRectF(ToQt(placed.corner), ToQt(Card::SIZE));
  // On a board 100 wide whose cards cover 10 to 50, the shift is 50 - 30 = 20, and the cards then
  // cover 30 to 70.
  const Point shift = FromQt(QRectF({}, ToQt(board.size)).center() - covered.center());
  for (PlacedImage& placed : board.images) placed.corner = placed.corner + shift;
  return board;
}

}  // namespace

Thumbnail::Thumbnail() {
  setFlag(ItemHasContents);
  for (const auto change : {&QQuickItem::visibleChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, change, this, &QQuickItem::polish);
  }
  connect(this, &Thumbnail::gameKeyChanged, this, &QQuickItem::polish);
  connect(&Generator(), &ThumbNailGenerator::pictureMade, this, [this](const QString& key) {
    if (key == gameKey) polish();
  });
}

QByteArray Thumbnail::Paint(const BoardPicture& board) {
  QBuffer png;
  CardArt::Render(Centred(board), ThumbNailGenerator::THUMBNAIL_SIZE, EXTRA_SCALE).save(&png, "PNG");
  return png.data();
}

void Thumbnail::updatePolish() {
  image = QImage();
  // Dropping the future of a packaged task does not wait for it: a decoding no longer wanted runs
  // to its end unheeded.
  loading = {};
  if (isVisible()) Load();
  const bool nowAwaited = !loading.valid();
  if (std::exchange(awaited, nowAwaited) != nowAwaited) emit awaitedChanged();
  update();
}

QSGNode* Thumbnail::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  delete oldNode;
  if (loading.valid()) {
    // Waits for the decoding if need be and leaves `loading` invalid, so a later paint reuses
    // `image`.
    image = loading.get();
    // Not on this thread, which may be the renderer's.
    if (image.isNull()) QMetaObject::invokeMethod(this, &Thumbnail::DrawAnew, Qt::QueuedConnection);
  }
  if (image.isNull()) return nullptr;
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setSourceRect(image.rect());
  // Back from screen pixels to item units: 300 pixels at a ratio of 2 are 150 units, which leaves
  // margins of 25 in an item 200 wide.
  const QSizeF shown = image.size().toSizeF() / window()->effectiveDevicePixelRatio();
  const QSize margins = ((size() - shown) / 2).toSize();
  node->setRect({QPointF(margins.width(), margins.height()), shown});
  return node;
}

// Scaled there, once, so that a scrolling frame only copies it.
void Thumbnail::Load() {
  std::optional<QByteArray> stored = ThumbNailGenerator::GetSpriteFromStorage(gameKey.toStdString());
  if (!stored) return;
  // A packaged task cannot be copied, so the pool's function shares it by pointer. The task has
  // its own copies of the bytes, size and density, and never touches the item from the other
  // thread.
  auto decoding = std::make_shared<std::packaged_task<QImage()>>(
      [stored = *std::move(stored), room = size(), density = window()->effectiveDevicePixelRatio()] {
        const QImage picture = QImage::fromData(stored, "PNG");
        if (picture.isNull()) return QImage();
        // The room is capped at the picture's size before the density counts: a 400 by 400 picture
        // in a room of 500 by 500 at density 2 becomes 800 by 800 pixels, shown as 400 by 400
        // units.
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled((room.boundedTo(picture.size()) * density).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
      });
  loading = decoding->get_future();
  QThreadPool::globalInstance()->start([decoding] { (*decoding)(); });
}

// The stored picture is damaged.
void Thumbnail::DrawAnew() {
  // This call was queued, so a polish may have started another load in the meantime.
  if (!image.isNull() || loading.valid()) return;
  if (!std::exchange(awaited, true)) emit awaitedChanged();
  Generator().RenderAnew(gameKey.toStdString());
}

}  // namespace baize
