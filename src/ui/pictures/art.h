// The SVG pictures under assets/, drawn at the very size at which they are shown. A picture is named by its path
// without the ending: "icons/undo".
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace baize {

class Art {
 public:
  // Stretches the picture over the area. Any thread may paint; the picture is parsed the first time and then kept.
  static void Paint(QPainter& painter, const QString& name, const QRectF& area);
  // One of `layers` layers of the picture, stretched over the area. The layers split its shapes into runs from the
  // bottom up, of about the same number of shapes each; laid one over the other in order, they give the whole picture.
  // So a large picture may be drawn on several threads at once.
  static void PaintLayer(QPainter& painter, const QString& name, const QRectF& area, int layer, int layers);
  // Draws the picture over its own view box, in the painter's units, so that it may reach beyond a card.
  static void PaintInPlace(QPainter& painter, const QString& name);
  // An image of exactly this size with the picture in its middle. KeepAspectRatioByExpanding covers the whole image.
  static QImage Render(const QString& name, QSize pixels, Qt::AspectRatioMode fit = Qt::KeepAspectRatio);
  // A picture that covers the whole image and hides all that is under it, at three bytes a pixel: it is drawn at four
  // and packed in place, so that no second copy is made and the image keeps no painter's memory.
  static QImage RenderCover(const QString& name, QSize pixels);
  static QImage Blank(QSize pixels);
  // Paints over a copy of the image. An image keeps the painter's working memory for as long as it lives once it has
  // been painted on; what this gives keeps none, so it is the form for images that are kept.
  static QImage PaintedOver(const QImage& image, const std::function<void(QPainter&)>& paint);
};

}  // namespace baize
