// The panel in which the player picks the language.
#pragma once

#include <QVariantList>

#include "app/panels/panel.h"

namespace baize {

class LangPopup final : public Panel {
  Q_OBJECT
  // For each language its `code` and its own `name`.
  Q_PROPERTY(QVariantList flags READ Flags CONSTANT)

 public:
  // Stores the choice and returns to the settings.
  Q_INVOKABLE void SelectLang(int langNum);

 private:
  static QVariantList Flags();
};

}  // namespace baize
