// Serves Picture.qml, as image://art/<name>:<fit or cover>:<tint as rrggbb, or nothing>:<radius of the corners as a
// share of the width>. Qt Quick keeps the results.
#pragma once

#include <QQuickImageProvider>

namespace baize {

class ArtProvider final : public QQuickImageProvider {
 public:
  ArtProvider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace baize
