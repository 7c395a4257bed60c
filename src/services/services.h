// This floor as a whole. While one lives, SocialAPI::inst and AdvertController::inst are set and the class-wide calls
// of Analytics, RemoteConfig and AdsConsent reach the platform; before and after, those calls do nothing.
#pragma once

#include "services/ads_consent.h"
#include "services/advert_controller.h"
#include "services/analytics.h"
#include "services/remote_config.h"
#include "services/social_api.h"

namespace baize {

class Services {
 public:
  Services(const OnlineServices& online, ServicesHost& host)
      : analytics(online),
        remoteConfig(online.remoteValues),
        consent(online.consent),
        social(online, host),
        adverts(online.adverts, host) {}

 private:
  Analytics analytics;
  RemoteConfig remoteConfig;
  AdsConsent consent;
  SocialAPI social;
  AdvertController adverts;
};

}  // namespace baize
