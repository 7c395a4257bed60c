/*
 * Forwards the consent calls to the platform's service and absorbs its exceptions: a failed check
 * is reported to the receiver, and a failed question counts as no.
 */
#include "services/ads_consent.h"

#include <stdexcept>
#include <string>

#include "services/guarded.h"

namespace baize {

void AdsConsent::CheckConsent(ConsentService::Receiver& receiver) {
  try {
    Service().CheckConsent(receiver);
  } catch (const std::exception& error) {
    receiver.OnConsentError(std::string("Exception: ") + error.what());
  }
}

bool AdsConsent::CanChangeConsent() {
  bool canChange = false;
  Guarded([&] { canChange = Service().CanChangeConsent(); });
  return canChange;
}

void AdsConsent::ChangeConsent() {
  Guarded([] { Service().ChangeConsent(); });
}

ConsentService& AdsConsent::Service() {
  // Throwing lets the callers' handlers treat a missing service like a failing one.
  if (inst == nullptr || inst->service == nullptr) throw std::runtime_error("there is no consent service");
  return *inst->service;
}

}  // namespace baize
