// Points and sizes on their way between the floors without Qt and the scenes.
#pragma once

#include <QRectF>

#include "core/geometry.h"

namespace baize {

inline Point FromQt(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }
inline Size FromQt(QSizeF size) { return {static_cast<float>(size.width()), static_cast<float>(size.height())}; }
inline QPointF ToQt(Point point) { return {point.x, point.y}; }
inline QSizeF ToQt(Size size) { return {size.width, size.height}; }

}  // namespace baize
