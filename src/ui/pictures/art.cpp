#include "ui/pictures/art.h"

#include <QSvgRenderer>

#include "platform/platform.h"

namespace baize {
namespace {

QByteArray Read(const QString& name) {
  const std::optional<std::string> file = Platform::Current().device.ReadAsset(name.toStdString() + ".svg");
  if (!file) qWarning("There is no picture %s", qPrintable(name));
  return QByteArray::fromStdString(file.value_or(""));
}

}  // namespace

void Art::Paint(QPainter& painter, const QString& name, const QRectF& area) {
  QSvgRenderer(Read(name)).render(&painter, area);
}

void Art::PaintInPlace(QPainter& painter, const QString& name) {
  QSvgRenderer picture(Read(name));
  picture.render(&painter, picture.viewBoxF());
}

QImage Art::Render(const QString& name, QSize pixels, Qt::AspectRatioMode fit) {
  QImage image = Blank(pixels);
  QSvgRenderer picture(Read(name));
  QRectF area({}, picture.viewBoxF().size().scaled(pixels, fit));
  area.moveCenter(QRectF(image.rect()).center());
  QPainter painter(&image);
  picture.render(&painter, area);
  return image;
}

QImage Art::Blank(QSize pixels) {
  QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace baize
