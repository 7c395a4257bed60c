#include "ui/pictures/art.h"

#include <QMutex>
#include <QSvgRenderer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/platform.h"

namespace baize {
namespace {

QByteArray Read(const QString& name) {
  const std::optional<std::string> file = Platform::Current().device.ReadAsset(name.toStdString() + ".svg");
  if (!file) qWarning("There is no picture %s", qPrintable(name));
  return QByteArray::fromStdString(file.value_or(""));
}

// A picture that is painted again and again is read and parsed only once. It keeps some state while it draws, so it
// draws for one thread at a time.
class Parsed {
 public:
  static Parsed& Of(const QString& name) {
    static QMutex mutex;
    static std::unordered_map<QString, std::unique_ptr<Parsed>> known;
    Parsed* parsed = nullptr;
    {
      const QMutexLocker lock(&mutex);
      std::unique_ptr<Parsed>& entry = known[name];
      if (!entry) entry = std::make_unique<Parsed>();
      parsed = entry.get();
    }
    std::call_once(parsed->parsing, [&] { parsed->renderer.load(Read(name)); });
    return *parsed;
  }

  // Over its own view box when there is no area.
  void Paint(QPainter& painter, const std::optional<QRectF>& area = {}) {
    const QMutexLocker lock(&drawing);
    renderer.render(&painter, area.value_or(renderer.viewBoxF()));
  }

 private:
  std::once_flag parsing;
  QMutex drawing;
  QSvgRenderer renderer;
};

// Drawn but once, so not kept parsed.
void PaintFitted(QPainter& painter, const QString& name, const QRect& image, Qt::AspectRatioMode fit) {
  QSvgRenderer picture(Read(name));
  QRectF area({}, picture.viewBoxF().size().scaled(image.size(), fit));
  area.moveCenter(QRectF(image).center());
  picture.render(&painter, area);
}

}  // namespace

void Art::Paint(QPainter& painter, const QString& name, const QRectF& area) { Parsed::Of(name).Paint(painter, area); }

void Art::PaintInPlace(QPainter& painter, const QString& name) { Parsed::Of(name).Paint(painter); }

QImage Art::Render(const QString& name, QSize pixels, Qt::AspectRatioMode fit) {
  const QImage blank = Blank(pixels);
  return PaintedOver(blank, [&](QPainter& painter) { PaintFitted(painter, name, blank.rect(), fit); });
}

QImage Art::RenderCover(const QString& name, QSize pixels) {
  pixels = pixels.expandedTo({1, 1});
  const qsizetype wideLine = qsizetype{pixels.width()} * 4;
  // As Qt lays out the lines of such an image: each begins on a four-byte boundary.
  const qsizetype packedLine = (qsizetype{pixels.width()} * 3 + 3) & ~qsizetype{3};
  auto* pixels4 = static_cast<uchar*>(std::calloc(wideLine * pixels.height(), 1));
  if (pixels4 == nullptr) throw std::bad_alloc();
  {
    QImage canvas(pixels4, pixels.width(), pixels.height(), wideLine, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    PaintFitted(painter, name, canvas.rect(), Qt::KeepAspectRatioByExpanding);
  }
  // In place: a packed line begins no later than its wide one, and each pixel is read before its bytes are written.
  for (int y = 0; y < pixels.height(); ++y) {
    const uchar* from = pixels4 + y * wideLine;
    uchar* to = pixels4 + y * packedLine;
    for (int x = 0; x < pixels.width(); ++x) {
      QRgb pixel = 0;
      std::memcpy(&pixel, from + qsizetype{x} * 4, sizeof pixel);
      to[x * 3] = qRed(pixel);
      to[x * 3 + 1] = qGreen(pixel);
      to[x * 3 + 2] = qBlue(pixel);
    }
  }
  auto* packed = static_cast<uchar*>(std::realloc(pixels4, packedLine * pixels.height()));
  if (packed == nullptr) packed = pixels4;
  return {packed, pixels.width(), pixels.height(), packedLine, QImage::Format_RGB888, std::free, packed};
}

QImage Art::PaintedOver(const QImage& image, const std::function<void(QPainter&)>& paint) {
  const qsizetype bytes = image.sizeInBytes();
  auto* pixels = static_cast<uchar*>(std::malloc(bytes));
  if (pixels == nullptr) throw std::bad_alloc();
  std::memcpy(pixels, image.constBits(), bytes);
  {
    // The painter's memory goes with this image, which only lends the pixels.
    QImage canvas(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
    QPainter painter(&canvas);
    paint(painter);
  }
  return {pixels, image.width(), image.height(), image.bytesPerLine(), image.format(), std::free, pixels};
}

QImage Art::Blank(QSize pixels) {
  QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace baize
