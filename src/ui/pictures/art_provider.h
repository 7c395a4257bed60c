// Serves Picture.qml, as image://art/<name>:<fit or cover>:<tint as rrggbb, or nothing>:<radius of the corners as a
// share of the width>. Qt Quick keeps the results.
#pragma once

#include <QMutex>
#include <QQuickImageProvider>
#include <future>
#include <optional>

namespace baize {

class ArtProvider final : public QQuickImageProvider {
 public:
  ArtProvider() : QQuickImageProvider(Image) {}

  // Begins to draw, on a thread of its own, a picture that the first screen will ask for.
  void Prepare(const QString& id, QSize size);
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  struct Prepared {
    QString id;
    QSize size;
    std::future<QImage> image;
  };

  QMutex mutex;
  std::optional<Prepared> prepared;
};

}  // namespace baize
