/*
 * Builds the privacy statement as rich text from a fixed table of marked string keys and shows it
 * in a message box. The table's order is the order on screen: each key is looked up, wrapped
 * according to its mark and joined to the text before it. A button for changing consent is added
 * only where consent can be changed.
 */
#include "app/panels/privacy_controller.h"

#include <array>

#include "app/main_controller.h"
#include "build_settings.h"
#include "core/lang_utils.h"
#include "platform/platform.h"
#include "services/ads_consent.h"

namespace baize {
namespace {

using enum PrivacyController::Mark;

constexpr auto POLICY_DESC_IDS = std::to_array<PrivacyController::DescId>({
    {BOLD, "privacy_title"},
    {PLAIN, "privacy_intro"},
    {BOLD, "privacy_pers_ads"},
    {PLAIN, "privacy_pers_ads_1"},
    {BOLD, "privacy_analytics"},
    {PLAIN, "privacy_analytics_1"},
    {PLAIN, "privacy_analytics_2"},
    {BOLD, "privacy_services"},
    {PLAIN, "privacy_services_1"},
    {BOLD, "privacy_third_party"},
    {BULLET, "privacy_admob_ads"},
    {BULLET, "privacy_google_anal"},
    {BULLET, "privacy_amazon_ads"},
    {BULLET, "privacy_google_services"},
    {BOLD, "privacy_further"},
    {LINK, "privacy_further_1"},
});

std::string Marked(PrivacyController::Mark mark, const std::string& text) {
  switch (mark) {
    case PLAIN:
      break;
    case BOLD:
      return "<b>" + text + "</b>\n";
    case BULLET:
      return "• " + text;
    case LINK:
      return "<color=#3399FF><link=\"" + std::string(build_settings::PRIVACY_PAGE) + "\">" + text + "</link></color>\n";
  }
  return text + '\n';
}

}  // namespace

bool PrivacyController::TreatAsEU() { return RegionNeedsConsent(Platform::Current().device.Region()); }

std::string PrivacyController::GetDescText(std::span<const DescId> descIds) {
  std::string text;
  Mark previous = PLAIN;
  for (const auto& [mark, key] : descIds) {
    // Every mark but BULLET ends its text with a line break, so one more leaves an empty line. A
    // bullet has none: the next bullet needs one break to sit directly below, and any other item
    // needs two. Two bullets and a heading give "• a\n• b\n\n<b>c</b>\n".
    if (!text.empty()) text += previous == BULLET && mark != BULLET ? "\n\n" : "\n";
    text += Marked(mark, LangUtils::GetString(key));
    previous = mark;
  }
  return text;
}

void PrivacyController::ShowPolicyDetail() {
  MessageBoxController& box = MainController::inst->OpenMsgBoxPanel(Panel::SLIDE_TIME, GetDescText(POLICY_DESC_IDS));
  if (AdsConsent::CanChangeConsent()) box.AddButton(LangUtils::GetString("privacy_change"), AdsConsent::ChangeConsent);
  box.SetClose(LangUtils::GetString("privacy_close"));
}

}  // namespace baize
