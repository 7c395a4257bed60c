// Asks for consent shortly after start-up and, once it is given, starts analytics, attribution and the advertising
// service. The class-wide calls may be made at any time.
#pragma once

#include "platform/online/advert_service.h"
#include "platform/online/consent_service.h"
#include "platform/step.h"
#include "services/services_host.h"
#include "services/single.h"

namespace baize {

class AdvertController final : public Single<AdvertController>, private ConsentService::Receiver {
 public:
  AdvertController(AdvertService* service, ServicesHost& host);

  // Whether an advert now stands between two games, so that the caller must wait. This app never shows one.
  static bool ShowInters(bool /*closeGameAfter*/) { return false; }
  // What the hidden test codes do: opens the advertising service's inspector.
  static void TestingAdverts();

 private:
  Step CheckConsent();
  void OnCanStartAds() override;
  // Whatever waited for consent stays off.
  void OnConsentError(std::string_view /*error*/) override {}
  void InitAds();

  AdvertService* service;
  ServicesHost& host;
  bool initDone = false;
  Step consentCheck;
};

}  // namespace baize
