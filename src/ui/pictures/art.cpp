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

}  // namespace

void Art::Paint(QPainter& painter, const QString& name, const QRectF& area) { Parsed::Of(name).Paint(painter, area); }

void Art::PaintInPlace(QPainter& painter, const QString& name) { Parsed::Of(name).Paint(painter); }

QImage Art::Render(const QString& name, QSize pixels, Qt::AspectRatioMode fit) {
  const QImage blank = Blank(pixels);
  QSvgRenderer picture(Read(name));
  QRectF area({}, picture.viewBoxF().size().scaled(pixels, fit));
  area.moveCenter(QRectF(blank.rect()).center());
  return PaintedOver(blank, [&](QPainter& painter) { picture.render(&painter, area); });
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
