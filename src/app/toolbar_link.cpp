/*
 * Converts a press and the button centres to core points, keeping their order because the
 * controller answers with an index.
 */
#include "app/toolbar_link.h"

#include <vector>

#include "app/qt_geometry.h"

namespace baize {

void ToolbarLink::OnPointerDown(QPointF press, const QVariantList& buttonCentres) {
  std::vector<Point> centres;
  for (const QVariant& centre : buttonCentres) centres.push_back(FromQt(centre.toPointF()));
  controller.OnPointerDown(FromQt(press), centres);
}

}  // namespace baize
