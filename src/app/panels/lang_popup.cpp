/*
 * Lists the languages for the scene and applies the one picked. The number that SelectLang takes
 * is the row's place in Flags.
 */
#include "app/panels/lang_popup.h"

#include "app/main_controller.h"
#include "app/qt_text.h"
#include "core/lang_utils.h"

namespace baize {

void LangPopup::SelectLang(int langNum) {
  // A number outside the list throws here, before anything is stored or announced.
  LangUtils::SetChosenLang(LangUtils::langIds.at(langNum));
  emit MainController::inst->languageChanged();
  MainController::inst->CloseLangPanel();
}

QVariantList LangPopup::Flags() {
  QVariantList flags;
  for (size_t num = 0; num < LangUtils::langIds.size(); ++num) {
    // Ids and names are paired by index, so both lists must keep the same order.
    flags.append(QVariantMap{{"code", ToQt(LangUtils::langIds[num])}, {"name", ToQt(LangUtils::langNames[num])}});
  }
  return flags;
}

}  // namespace baize
