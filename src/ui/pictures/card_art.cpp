#include "ui/pictures/card_art.h"

#include <QCache>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMutex>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <deque>
#include <future>
#include <unordered_map>

#include "app/progress/collectables_controller.h"
#include "app/qt_geometry.h"
#include "app/qt_text.h"
#include "platform/platform.h"
#include "ui/pictures/art.h"
#include "ui/pictures/drawn_cards.h"

namespace baize {
namespace {

constexpr std::array SUIT_NAMES{"club", "diamond", "heart", "spade"};
constexpr std::array COURT_NAMES{"jack", "queen", "king"};
constexpr QRectF CARD(0, 0, Card::WIDTH, Card::HEIGHT);
constexpr double CORNER_RADIUS = 5.5;
// Whole pictures come and go with the games. The parts and blank cards of faces are wanted by every face of a size, so
// they are kept apart: a game of many new faces would push them out before its last face was drawn.
constexpr qsizetype PICTURE_CACHE_BYTES = 3 << 20;
constexpr qsizetype PIECE_CACHE_BYTES = 2 << 20;

// In board units.
struct Shadow {
  double spread;
  double drop;
  double darkness;
};
constexpr Shadow LYING_SHADOW{.spread = 2.6, .drop = 0.7, .darkness = 0.34};
constexpr Shadow LIFTED_SHADOW{.spread = 7, .drop = 3, .darkness = 0.42};

// Where the parts of a face go.
QRectF PlaceOf(QStringView part) {
  static const QJsonDocument LAYOUT = QJsonDocument::fromJson(
      QByteArray::fromStdString(Platform::Current().device.ReadAsset("cards/layout.json").value_or("")));
  const QJsonValue place = LAYOUT[part];
  return {place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble()};
}

QString NameOf(const Sprite& sprite) {
  using enum Sprite::Set;
  switch (sprite.set) {
    case NONE:
      break;
    case FACE:
      return "cards/face";
    case TIER:
      return "cards/tiers/" + ToQt(CollectableCardData::TIER_NAMES.at(sprite.entry));
    case BACK:
      return QString("cards/backs/%1").arg(sprite.entry);
    case SUIT:
      return QString("cards/suits/%1/%2").arg(sprite.style).arg(SUIT_NAMES.at(sprite.entry));
    case VALUE:
      return QString("cards/values/%1/%2").arg(sprite.style).arg(sprite.entry);
    case SLOT:
      return QString("cards/slots/%1").arg(sprite.entry);
    case MARK:
      return QString("cards/marks/%1").arg(sprite.entry);
  }
  return {};
}

bool IsCard(const CardImageController& picture) {
  return picture.image.set != Sprite::Set::SLOT && picture.image.set != Sprite::Set::MARK;
}

// Rings of growing size, each fainter than the last, stand in for a blur.
void PaintShadow(QPainter& painter, const Shadow& shadow) {
  constexpr int RINGS = 7;
  painter.setPen(Qt::NoPen);
  for (int ring = 0; ring < RINGS; ++ring) {
    const double reach = shadow.spread * ring / (RINGS - 1);
    const double weight = 2.0 * (RINGS - ring) / (RINGS * (RINGS + 1));
    painter.setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(shadow.darkness * weight)));
    painter.drawRoundedRect(CARD.adjusted(-reach, shadow.drop - reach, reach, shadow.drop + reach),
                            CORNER_RADIUS + reach, CORNER_RADIUS + reach);
  }
}

struct MadeImages;

// How a picture is turned into pixels.
struct Raster {
  QSize cardPixels;
  int margin;  // for the shadow
  Shadow shadow;
  CardArt::Kept kept;
  MadeImages& memory;

  QSize ImageSize() const { return cardPixels + 2 * QSize(margin, margin); }
};

// Where the device keeps cards on disk. Never destroyed, since a painter may still be writing while the program ends.
std::atomic<const DrawnCards*> disk = nullptr;

const DrawnCards* Disk() { return disk.load(std::memory_order_acquire); }

// Writes drawn images to disk one at a time and behind the painters, so that none of them waits for the disk before it
// draws the next image. The images not yet written at the end are written before the program ends, which takes a
// moment, so that the next run finds every card that this one drew; a tidy of the folder is not finished.
class Keeper final : public QThreadPool {
 public:
  static Keeper& Pool() {
    static Keeper pool;
    return pool;
  }

  ~Keeper() override {
    // Only a run that keeps cards on disk has a keeper.
    if (const DrawnCards* disk = Disk()) disk->StopTidying();
    waitForDone();
  }

 private:
  // Its thread goes when those of Qt's pool do.
  Keeper() {
    setMaxThreadCount(1);
    setExpiryTimeout(QThreadPool::globalInstance()->expiryTimeout());
  }
};

// The end of the key of every image drawn in that way.
QString KeyOf(const Raster& raster) {
  const std::array parts{QChar(raster.cardPixels.width()), QChar(raster.cardPixels.height()), QChar(raster.margin)};
  return QString(parts.data(), qsizetype{parts.size()});
}

QString KeyOf(const CardImageController& picture, const Raster& raster) {
  QString key;
  for (const Sprite& sprite : {picture.image, picture.suitImage, picture.valueImage}) {
    key.append(QChar(static_cast<int>(sprite.set))).append(QChar(sprite.entry)).append(QChar(sprite.style));
  }
  return key.append(KeyOf(raster));
}

enum class Use { PICTURE, PIECE };

// An image in memory. When the memory drops it, it joins the others dropped meanwhile, which are freed outside the
// lock: freeing an image may hand pages back to the system, which takes a tenth of a millisecond while every painter
// waits for the lock.
struct KeptImage {
  KeptImage(QImage image, std::vector<QImage>& dropped) : image(std::move(image)), dropped(dropped) {}
  KeptImage(const KeptImage&) = delete;
  KeptImage& operator=(const KeptImage&) = delete;
  ~KeptImage() { dropped.push_back(std::move(image)); }

  QImage image;
  std::vector<QImage>& dropped;
};

// The images made last, and those being made.
struct MadeImages {
  // Those of the screen.
  static MadeImages& Shown() {
    static MadeImages images;
    return images;
  }

  QCache<QString, KeptImage>& Kept(Use use) { return use == Use::PIECE ? pieces : pictures; }
  // To be freed once the lock is let go.
  std::vector<QImage> TakeDropped() { return std::exchange(dropped, {}); }

  QMutex mutex;
  std::vector<QImage> dropped;  // before the memories, which add to it as they go
  QCache<QString, KeptImage> pictures{PICTURE_CACHE_BYTES};
  QCache<QString, KeptImage> pieces{PIECE_CACHE_BYTES};
  std::unordered_map<QString, std::shared_future<QImage>> making;
};

// Makes the image of a key once, however many threads want it at the same time: one makes it while the others wait
// for it, or, when they have other work first, go on without it. The images made last are kept in memory.
std::optional<QImage> Made(MadeImages& made, const QString& key, Use use, const std::function<QImage()>& make,
                           bool wait = true) {
  std::promise<QImage> promise;
  {
    QMutexLocker lock(&made.mutex);
    if (const KeptImage* known = made.Kept(use).object(key)) return known->image;
    if (const auto other = made.making.find(key); other != made.making.end()) {
      if (!wait) return std::nullopt;
      const std::shared_future<QImage> image = other->second;
      lock.unlock();
      return image.get();
    }
    made.making.emplace(key, promise.get_future().share());
  }
  const QImage image = make();
  promise.set_value(image);
  std::vector<QImage> dropped;  // freed once the lock is let go
  const QMutexLocker lock(&made.mutex);
  made.Kept(use).insert(key, new KeptImage(image, made.dropped), image.sizeInBytes());
  made.making.erase(key);
  dropped = made.TakeDropped();
  return image;
}

QTransform ToCard(const Raster& raster) {
  QTransform toCard;
  toCard.translate(raster.margin, raster.margin);
  toCard.scale(raster.cardPixels.width() / CARD.width(), raster.cardPixels.height() / CARD.height());
  return toCard;
}

void ToCard(QPainter& painter, const Raster& raster) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(ToCard(raster));
}

struct Part {
  QPoint corner;
  QImage image;
};

// A part of a face, such as a suit or a value, lies on the same pixels of every face of one size that shows it. So it
// is drawn once for that size, on those pixels, and laid on each face. Antialiasing may reach a pixel beyond the part.
Part PartOf(const QString& name, QStringView place, const Raster& raster) {
  constexpr int REACH = 2;
  const QRectF area = PlaceOf(place);
  const QTransform toFace = ToCard(raster);
  const QRect pixels = toFace.mapRect(area).toAlignedRect().adjusted(-REACH, -REACH, REACH, REACH);
  return {pixels.topLeft(), *Made(raster.memory, place.toString() + u'/' + name + KeyOf(raster), Use::PIECE, [&] {
            return Art::PaintedOver(Art::Blank(pixels.size()), [&](QPainter& partPainter) {
              partPainter.setRenderHint(QPainter::Antialiasing);
              partPainter.setTransform(toFace * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
              Art::Paint(partPainter, name, area);
            });
          })};
}

std::vector<Part> PartsOf(const CardImageController& picture, const Raster& raster) {
  const QString suit = NameOf(picture.suitImage);
  std::vector<Part> parts{PartOf(NameOf(picture.valueImage), u"value", raster), PartOf(suit, u"cornerSuit", raster),
                          PartOf(suit, u"edgeSuit", raster)};
  const int rank = picture.valueImage.entry % SUIT_SIZE + ACE;
  if (rank < JACK) {
    parts.push_back(PartOf(suit, u"largeSuit", raster));
  } else {
    const char* color = picture.valueImage.entry < SUIT_SIZE ? "black" : "red";
    parts.push_back(PartOf(QString("cards/courts/%1_%2").arg(COURT_NAMES.at(rank - JACK), color), u"court", raster));
  }
  return parts;
}

QImage Draw(const CardImageController& picture, const Raster& raster);

// A face is drawn onto a copy of the blank card, which is drawn only once.
std::optional<QImage> ImageOf(const CardImageController& picture, const Raster& raster, Use use = Use::PICTURE,
                              bool wait = true) {
  const QString key = KeyOf(picture, raster);
  return Made(
      raster.memory, key, use,
      [&] {
        const DrawnCards* disk = raster.kept == CardArt::Kept::ON_DISK ? Disk() : nullptr;
        if (std::optional<QImage> kept = disk != nullptr ? disk->Load(key, raster.ImageSize()) : std::nullopt) {
          return *kept;
        }
        const QImage image = Draw(picture, raster);
        if (disk != nullptr) Keeper::Pool().start([disk, key, image] { disk->Save(key, image); });
        return image;
      },
      wait);
}

// Runs work on another thread of Qt's pool, where the raster engine fills each shape on the thread that paints it. Work
// that no thread has begun by the time it is wanted runs on the thread that wants it, so it never waits for a free one.
class Beside {
 public:
  explicit Beside(std::function<QImage()> work)
      : task(std::move(work)), result(task.get_future()), runnable(QRunnable::create([this] { task(); })) {
    runnable->setAutoDelete(false);
    QThreadPool::globalInstance()->start(runnable.get());
  }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;
  ~Beside() {
    if (result.valid()) Wait();
  }

  QImage Get() {
    Wait();
    return result.get();
  }

 private:
  void Wait() {
    if (QThreadPool::globalInstance()->tryTake(runnable.get())) task();
    result.wait();
  }

  std::packaged_task<QImage()> task;
  std::future<QImage> result;
  std::unique_ptr<QRunnable> runnable;
};

// A back is the slowest picture to draw, and the first frame of a board of a new size waits for it: its layers are
// drawn side by side, the lowest with the shadow.
QImage DrawBack(const CardImageController& picture, const Raster& raster) {
  constexpr int LAYERS = 3;
  const QString name = NameOf(picture.image);
  const auto layer = [&raster, name](int index) {
    return Art::PaintedOver(Art::Blank(raster.ImageSize()), [&](QPainter& painter) {
      ToCard(painter, raster);
      if (index == 0) PaintShadow(painter, raster.shadow);
      Art::PaintLayer(painter, name, CARD, index, LAYERS);
    });
  };
  std::deque<Beside> upper;
  for (int index = 1; index < LAYERS; ++index) upper.emplace_back([&layer, index] { return layer(index); });
  return Art::PaintedOver(layer(0), [&](QPainter& painter) {
    for (Beside& above : upper) painter.drawImage(0, 0, above.Get());
  });
}

// The parts of a face are made while another thread draws the blank card under it, rather than after.
QImage DrawFace(const CardImageController& picture, const Raster& raster) {
  const CardImageController blank{.image = picture.image};
  std::optional<QImage> base = ImageOf(blank, raster, Use::PIECE, /*wait=*/false);
  const std::vector<Part> parts = PartsOf(picture, raster);
  if (!base) base = ImageOf(blank, raster, Use::PIECE);
  return Art::PaintedOver(*base, [&](QPainter& painter) {
    for (const Part& part : parts) painter.drawImage(part.corner, part.image);
  });
}

QImage Draw(const CardImageController& picture, const Raster& raster) {
  if (picture.valueImage) return DrawFace(picture, raster);
  if (picture.image.set == Sprite::Set::BACK) return DrawBack(picture, raster);
  return Art::PaintedOver(Art::Blank(raster.ImageSize()), [&](QPainter& painter) {
    ToCard(painter, raster);
    if (IsCard(picture)) {
      PaintShadow(painter, raster.shadow);
      Art::Paint(painter, NameOf(picture.image), CARD);
    } else {
      Art::PaintInPlace(painter, NameOf(picture.image));
    }
  });
}

void WalkIn(MadeImages& memory, const BoardPicture& board, const QRectF& area, CardArt::Height height,
            const CardArt::Visitor& visit, CardArt::Kept kept) {
  if (ToQt(board.size).isEmpty() || area.isEmpty()) return;
  const double scale = std::min(area.width() / board.size.width, area.height() / board.size.height);
  const QPointF origin = area.center() - QPointF(board.size.width, board.size.height) * scale / 2;
  const Shadow& shadow = height == CardArt::Height::LIFTED ? LIFTED_SHADOW : LYING_SHADOW;
  const int margin = qCeil((shadow.spread + shadow.drop) * scale);
  const Raster raster{(CARD.size() * scale).toSize(), margin, shadow, kept, memory};
  for (const PlacedImage& placed : board.images) {
    if (!placed.picture.image) continue;
    const QPoint corner = (origin + ToQt(placed.corner) * scale).toPoint() - QPoint(margin, margin);
    visit(KeyOf(placed.picture, raster), corner,
          [picture = placed.picture, raster] { return *ImageOf(picture, raster); });
  }
}

}  // namespace

void CardArt::Walk(const BoardPicture& board, const QRectF& area, Height height, const Visitor& visit, Kept kept) {
  WalkIn(MadeImages::Shown(), board, area, height, visit, kept);
}

// The version names the card pictures and the code that draws them, so a change to either passes over the old files.
void CardArt::KeepOnDisk(std::unique_ptr<const CardFiles> files) {
  disk.store(new DrawnCards(std::move(files), BAIZE_CARD_ART), std::memory_order_release);
}

void CardArt::ForgetPieces() {
  MadeImages& made = MadeImages::Shown();
  std::vector<QImage> dropped;
  const QMutexLocker lock(&made.mutex);
  made.pieces.clear();
  dropped = made.TakeDropped();
}

bool CardArt::DrawsSlowly(const QString& key) {
  return !key.isEmpty() && key.front() == QChar(static_cast<int>(Sprite::Set::BACK));
}

QImage CardArt::Render(const BoardPicture& board, QSize pixels, double share) {
  QImage result = Art::Blank(pixels);
  QRectF area({}, QSizeF(pixels) * share);
  area.moveCenter(QRectF(result.rect()).center());
  QPainter painter(&result);
  // Its size is seldom that of another board, so what it makes is kept only while it draws, and does not push the
  // screen's images and parts out of memory.
  MadeImages memory;
  WalkIn(
      memory, board, area, Height::LYING,
      [&](const QString& /*key*/, QPoint corner, const std::function<QImage()>& draw) {
        painter.drawImage(corner, draw());
      },
      Kept::IN_MEMORY);
  return result;
}

}  // namespace baize
