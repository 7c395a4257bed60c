/*
 * Asks in the message box before the device clears the cache.
 */
#include "app/panels/cache_controller.h"

#include "app/main_controller.h"
#include "core/lang_utils.h"
#include "platform/platform.h"

namespace baize {

void CacheController::ShowClearCacheOption() {
  MessageBoxController& box =
      MainController::inst->OpenMsgBoxPanel(Panel::SLIDE_TIME, LangUtils::GetString("clear_cache_confirmation"));
  box.AddButton(LangUtils::GetString("clear_cache_yes"), ClearCache);
  // Comes after AddButton, which makes this the third button. It has no action, so pressing it
  // just closes the box.
  box.SetClose(LangUtils::GetString("clear_cache_no"));
}

void CacheController::ClearCache() { Platform::Current().device.ClearCache(); }

}  // namespace baize
