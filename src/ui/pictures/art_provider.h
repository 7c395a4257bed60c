// Serves Picture.qml, as image://art/<name>:<fit or cover>:<tint as rrggbb, or nothing>:<radius of the corners as a
// share of the width>, where the name may also be a row of icons drawn as one picture. Qt Quick keeps the results. An
// opaque picture, such as the table, is kept at three bytes a pixel: Qt Quick's own textures would widen it to four.
#pragma once

#include <QMutex>
#include <QQuickImageProvider>
#include <future>
#include <optional>

namespace baize {

class ArtProvider final : public QQuickImageProvider {
 public:
  ArtProvider() : QQuickImageProvider(Texture) {}

  // Begins to draw, on a thread of its own, a picture that the first screen will ask for.
  void Prepare(const QString& id, QSize size);
  QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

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
