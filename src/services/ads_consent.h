// The calls to the platform's consent service. Every call may be made at any time, also without that service.
#pragma once

#include "platform/online/consent_service.h"
#include "services/single.h"

namespace baize {

class AdsConsent : public Single<AdsConsent> {
 public:
  explicit AdsConsent(ConsentService* service) : Single(this), service(service) {}

  static void CheckConsent(ConsentService::Receiver& receiver);
  static bool CanChangeConsent();
  static void ChangeConsent();

 private:
  // Throws when there is none.
  static ConsentService& Service();

  ConsentService* service;
};

}  // namespace baize
