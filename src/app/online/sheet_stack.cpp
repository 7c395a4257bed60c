/*
 * Closes the service sheets from the top down, one per call, and turns achievement ids into the
 * texts that the list shows.
 */
#include "app/online/sheet_stack.h"

#include <algorithm>
#include <array>

#include "app/qt_text.h"
#include "core/lang_utils.h"

namespace baize {

bool SheetStack::DismissTopmost() {
  // The reverse of the order in which the header declares them. A sheet that is sliding out no
  // longer counts as open and is passed over.
  const auto fromTheTop =
      std::to_array<ServiceSheet*>({&consent, &account, &adInspector, &achievements, &leaderboards});
  const auto topmost = std::ranges::find_if(fromTheTop, &Panel::IsOpen);
  if (topmost == fromTheTop.end()) return false;
  (*topmost)->Dismiss();
  return true;
}

void SheetStack::FillAchievements(const std::optional<std::vector<std::string>>& achieved) {
  achievements.Fill(achieved, [](const std::string& id) { return ToQt(LangUtils::GetAchString(id)); });
}

}  // namespace baize
