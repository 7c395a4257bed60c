#include "ui/pictures/art.h"

#include <QMutex>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace baize {
namespace {

QByteArray Read(const QString& name) {
  const std::optional<std::string> file = Platform::Current().device.ReadAsset(name.toStdString() + ".svg");
  if (!file) qWarning("There is no picture %s", qPrintable(name));
  return QByteArray::fromStdString(file.value_or(""));
}

// An element under the root of a picture.
struct TopElement {
  qsizetype begin;
  qsizetype end;
  int shapes;  // drawn by it: none for definitions
  std::set<QString> names;
  std::set<QString> named;  // by its references
};

bool IsShape(QStringView tag) {
  static const std::set<QStringView> SHAPES{u"path",     u"rect",    u"circle", u"ellipse", u"line",
                                            u"polyline", u"polygon", u"text",   u"use",     u"image"};
  return SHAPES.contains(tag);
}

// The name that an attribute refers to, as in href="#name" or fill="url(#name)".
QString NamedBy(QStringView value) {
  if (value.startsWith(u'#')) return value.sliced(1).toString();
  const qsizetype begin = value.indexOf(u"url(#");
  const qsizetype end = begin < 0 ? -1 : value.indexOf(u')', begin);
  return end < 0 ? QString() : value.sliced(begin + 5, end - begin - 5).toString();
}

std::vector<TopElement> TopElements(const QString& text) {
  std::vector<TopElement> elements;
  QXmlStreamReader reader(text);
  int depth = 0;
  bool defining = false;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (++depth == 2) {
        // The reader is past the start tag, and no '<' may stand inside one.
        const qsizetype begin = text.lastIndexOf(u'<', reader.characterOffset() - 1);
        elements.push_back({.begin = begin, .end = begin, .shapes = 0, .names = {}, .named = {}});
        defining = reader.name() == u"defs";
      }
      if (depth >= 2) {
        TopElement& top = elements.back();
        if (IsShape(reader.name()) && !defining) ++top.shapes;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          if (attribute.name() == u"id") top.names.insert(attribute.value().toString());
          if (const QString named = NamedBy(attribute.value()); !named.isEmpty()) top.named.insert(named);
        }
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth-- == 2) elements.back().end = reader.characterOffset();
    }
  }
  if (reader.hasError()) return {};
  return elements;
}

// Whether a picture may be cut after the element: no element that draws may refer to a name of one on the other side.
// Those that draw nothing are in every layer.
bool MayCutAfter(const std::vector<TopElement>& elements, size_t last) {
  const auto refers = [](const TopElement& from, const TopElement& to) {
    return std::ranges::any_of(from.named, [&](const QString& name) { return to.names.contains(name); });
  };
  for (size_t below = 0; below <= last; ++below) {
    for (size_t above = last + 1; above < elements.size(); ++above) {
      if (elements[below].shapes == 0 || elements[above].shapes == 0) continue;
      if (refers(elements[below], elements[above]) || refers(elements[above], elements[below])) return false;
    }
  }
  return true;
}

// Numbers each element with its run: at most `runs` runs from the bottom, of which the largest has the fewest shapes.
std::vector<int> RunsOf(const std::vector<TopElement>& elements, int runs) {
  const size_t count = elements.size();
  std::vector<int> below(count + 1, 0);  // the shapes of the elements before each
  std::vector<bool> mayBegin(count + 1, false);
  for (size_t index = 0; index < count; ++index) {
    below[index + 1] = below[index] + elements[index].shapes;
    mayBegin[index + 1] = MayCutAfter(elements, index);
  }
  // most[run][end]: the fewest shapes of the largest run when elements [0, end) make runs 0 to run; from[run][end]:
  // where its last run begins.
  std::vector<std::vector<int>> most(runs, std::vector<int>(count + 1));
  std::vector<std::vector<size_t>> from(runs, std::vector<size_t>(count + 1, 0));
  most[0] = below;
  for (int run = 1; run < runs; ++run) {
    for (size_t end = 0; end <= count; ++end) {
      most[run][end] = most[run - 1][end];
      from[run][end] = end;
      for (size_t begin = 1; begin < end; ++begin) {
        if (!mayBegin[begin]) continue;
        const int largest = std::max(most[run - 1][begin], below[end] - below[begin]);
        if (largest < most[run][end]) {
          most[run][end] = largest;
          from[run][end] = begin;
        }
      }
    }
  }
  std::vector<int> runOf(count);
  size_t end = count;
  for (int run = runs - 1; run >= 0; --run) {
    const size_t begin = run > 0 ? from[run][end] : 0;
    for (size_t index = begin; index < end; ++index) runOf[index] = run;
    end = begin;
  }
  return runOf;
}

// The picture with only one run of its shapes, and everything that draws nothing.
QByteArray LayerOf(const QByteArray& svg, int layer, int layers) {
  const QString text = QString::fromUtf8(svg);
  const std::vector<TopElement> elements = TopElements(text);
  if (elements.empty() || layers <= 1) return layer == 0 ? svg : QByteArray();
  const std::vector<int> runOf = RunsOf(elements, layers);
  QString kept = text.first(elements.front().begin);
  for (size_t index = 0; index < elements.size(); ++index) {
    const TopElement& element = elements[index];
    if (element.shapes == 0 || runOf[index] == layer) {
      kept += text.sliced(element.begin, element.end - element.begin);
    }
  }
  kept += text.sliced(elements.back().end);
  return kept.toUtf8();
}

// A picture that is painted again and again is read and parsed only once. It keeps some state while it draws, so it
// draws for one thread at a time.
class Parsed {
 public:
  static Parsed& Of(const QString& name, int layer = 0, int layers = 1) {
    static QMutex mutex;
    static std::unordered_map<QString, std::unique_ptr<Parsed>> known;
    Parsed* parsed = nullptr;
    {
      const QMutexLocker lock(&mutex);
      std::unique_ptr<Parsed>& entry = known[layers > 1 ? QString("%1#%2/%3").arg(name).arg(layer).arg(layers) : name];
      if (!entry) entry = std::make_unique<Parsed>();
      parsed = entry.get();
    }
    std::call_once(parsed->parsing, [&] { parsed->renderer.load(LayerOf(Read(name), layer, layers)); });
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

void Art::PaintLayer(QPainter& painter, const QString& name, const QRectF& area, int layer, int layers) {
  Parsed::Of(name, layer, layers).Paint(painter, area);
}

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
