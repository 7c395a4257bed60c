/*
 * A step started by the constructor asks for consent, with the controller as receiver, and the
 * answer sets off the services.
 */
#include "services/advert_controller.h"

#include "services/ads_consent.h"
#include "services/analytics.h"
#include "services/guarded.h"

namespace baize {
namespace {

constexpr double CONSENT_DELAY_SECONDS = 0.5;

}  // namespace

// The step starts inside this initializer list and runs to its first wait, so consentCheck must
// stay declared after the members that it may use.
AdvertController::AdvertController(AdvertService* service, ServicesHost& host)
    : Single(this), service(service), host(host), consentCheck(CheckConsent()) {}

Step AdvertController::CheckConsent() {
  co_await NextFrame();
  co_await Seconds(CONSENT_DELAY_SECONDS);
  AdsConsent::CheckConsent(*this);
}

void AdvertController::OnCanStartAds() {
  Analytics::EnableAnalytics(true);
  Analytics::StartAttribution();
  InitAds();
}

void AdvertController::InitAds() {
  // Without a service initDone stays false, which is why TestingAdverts may use the pointer once
  // it has checked the flag.
  if (service != nullptr) Guarded([this] { service->Start([this] { initDone = true; }); });
}

void AdvertController::TestingAdverts() {
  if (inst == nullptr) return;
  ServicesHost& host = inst->host;
  if (!inst->initDone) return host.ShowMessage("Not yet done");
  inst->service->OpenInspector([&host](const std::optional<std::string>& error) {
    if (error) host.ShowMessage(*error);
  });
}

}  // namespace baize
