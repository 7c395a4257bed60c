// Carries a press on a Toolbar in the scene to its controller.
#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>

#include "core/toolbar_controller.h"

namespace baize {

class ToolbarLink final : public QObject {
  Q_OBJECT

 public:
  explicit ToolbarLink(ToolbarController& controller) : controller(controller) {}

  Q_INVOKABLE void OnPointerDown(QPointF press, const QVariantList& buttonCentres);

 private:
  ToolbarController& controller;
};

}  // namespace baize
