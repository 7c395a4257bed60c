#include "ui/list/thumbnail.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QSGImageNode>

#include "app/main_controller.h"
#include "app/qt_geometry.h"
#include "ui/pictures/card_art.h"

namespace baize {
namespace {

// Leaves a margin around the board.
constexpr double EXTRA_SCALE = 0.9;

ThumbNailGenerator& Generator() { return MainController::inst->thumbNailGenerator; }

// A board leaves room for its fans to grow, which would make the opening position look top-heavy.
BoardPicture Centred(BoardPicture board) {
  QRectF covered;
  for (const PlacedImage& placed : board.images) covered |= QRectF(ToQt(placed.corner), ToQt(Card::SIZE));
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
  image = isVisible() ? Load() : QImage();
  const bool nowAwaited = image.isNull();
  if (std::exchange(awaited, nowAwaited) != nowAwaited) emit awaitedChanged();
  update();
}

QSGNode* Thumbnail::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  delete oldNode;
  if (image.isNull()) return nullptr;
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setSourceRect(image.rect());
  const QSizeF shown = image.size().toSizeF() / window()->effectiveDevicePixelRatio();
  const QSize margins = ((size() - shown) / 2).toSize();
  node->setRect({QPointF(margins.width(), margins.height()), shown});
  return node;
}

// Scaled here, once, so that a scrolling frame only copies it.
QImage Thumbnail::Load() const {
  const std::string key = gameKey.toStdString();
  const auto stored = ThumbNailGenerator::GetSpriteFromStorage(key);
  if (!stored) return {};
  const QImage picture = QImage::fromData(*stored, "PNG");
  if (picture.isNull()) {
    Generator().RenderAnew(key);
    return {};
  }
  const QSize pixels = (size().boundedTo(picture.size()) * window()->effectiveDevicePixelRatio()).toSize();
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
      .scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace baize
