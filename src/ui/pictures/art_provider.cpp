#include "ui/pictures/art_provider.h"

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

}  // namespace

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const bool cover = id.section(':', 1, 1) == "cover";
  const QString tint = id.section(':', 2, 2);
  QImage image =
      Art::Render(id.section(':', 0, 0), requestedSize, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  if (!tint.isEmpty()) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + tint));
  }
  // Nothing need be drawn under a picture that is known to hide it.
  if (cover) image.reinterpretAsFormat(QImage::Format_RGB32);
  if (const double share = id.section(':', 3, 3).toDouble(); share > 0) image = Rounded(image, share * image.width());
  *size = image.size();
  return image;
}

}  // namespace baize
