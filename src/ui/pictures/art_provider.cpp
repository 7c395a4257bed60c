#include "ui/pictures/art_provider.h"

#include <QQuickWindow>

#include "ui/pictures/art.h"

namespace baize {
namespace {

QImage Rounded(const QImage& image, double radius) {
  QImage rounded = Art::Blank(image.size());
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawRoundedRect(image.rect(), radius, radius);
  return rounded;
}

QImage Make(const QString& id, QSize requestedSize);

// Icons side by side, each drawn as its own picture would be: "row/<pitch>/<side>/<icon>[=rrggbb],...", with the pitch
// and the side of an icon in the units of the whole. No two icons overlap, so the row has the very pixels that they
// would have one by one.
QImage Row(const QString& name, QSize pixels) {
  const int pitch = name.section('/', 1, 1).toInt();
  const int side = name.section('/', 2, 2).toInt();
  const QStringList icons = name.section('/', 3).split(',');
  if (side <= 0) return Art::Blank(pixels);
  const double scale = double(pixels.height()) / side;
  const QSize iconPixels(pixels.height(), pixels.height());
  return Art::PaintedOver(Art::Blank(pixels), [&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (qsizetype index = 0; index < icons.size(); ++index) {
      const QString icon = icons[index].section('=', 0, 0) + ":fit:" + icons[index].section('=', 1, 1) + ":0";
      painter.drawImage(qRound(double(index) * pitch * scale), 0, Make(icon, iconPixels));
    }
  });
}

QImage Make(const QString& id, QSize requestedSize) {
  if (id.startsWith("row/")) return Row(id.section(':', 0, 0), requestedSize);
  const bool cover = id.section(':', 1, 1) == "cover";
  const QString tint = id.section(':', 2, 2);
  const double share = id.section(':', 3, 3).toDouble();
  if (cover && tint.isEmpty() && share <= 0) return Art::RenderCover(id.section(':', 0, 0), requestedSize);
  QImage image =
      Art::Render(id.section(':', 0, 0), requestedSize, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  if (!tint.isEmpty()) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + tint));
  }
  // Nothing need be drawn under a picture that is known to hide it.
  if (cover) image.reinterpretAsFormat(QImage::Format_RGB32);
  if (share > 0) image = Rounded(image, share * image.width());
  return image;
}

// Gives the window an opaque picture as it is, at three bytes a pixel, where Qt Quick's own factory would widen it to
// four.
class OpaqueFactory final : public QQuickTextureFactory {
 public:
  explicit OpaqueFactory(QImage picture) : picture(std::move(picture)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override { return window->createTextureFromImage(picture); }
  QSize textureSize() const override { return picture.size(); }
  int textureByteCount() const override { return static_cast<int>(picture.sizeInBytes()); }
  QImage image() const override { return picture; }

 private:
  QImage picture;
};

}  // namespace

void ArtProvider::Prepare(const QString& id, QSize size) {
  const QMutexLocker lock(&mutex);
  prepared.emplace(id, size, std::async(std::launch::async, Make, id, size));
}

QQuickTextureFactory* ArtProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize) {
  // The prepared picture is given once, or let go when it is asked for at another size.
  std::optional<Prepared> mine;
  {
    const QMutexLocker lock(&mutex);
    if (prepared && prepared->id == id) mine.swap(prepared);
  }
  QImage image = mine && mine->size == requestedSize ? mine->image.get() : Make(id, requestedSize);
  *size = image.size();
  if (image.hasAlphaChannel()) return QQuickTextureFactory::textureFactoryForImage(image);
  return new OpaqueFactory(std::move(image));
}

}  // namespace baize
