// The consent sheet: shown in the regions that require it until it has been answered, and again on request. The answer
// belongs to the installation, so it is kept in the preferences.
#pragma once

#include "platform/desktop/sqlite/embedded_telemetry.h"
#include "platform/online/consent_service.h"
#include "platform/online/service_sheets.h"
#include "platform/platform.h"

namespace baize {

class EmbeddedConsent final : public ConsentService {
 public:
  EmbeddedConsent(ServicesDb& db, ServiceSheets& sheets, EmbeddedTelemetry& telemetry, Platform& platform);

  void CheckConsent(Receiver& newReceiver) override;
  bool CanChangeConsent() const override { return IsRequired() || StoredAnswer().has_value(); }
  void ChangeConsent() override;

 private:
  bool IsRequired() const { return RegionNeedsConsent(platform.device.Region()); }
  std::optional<bool> StoredAnswer() const;
  void TellReceiver();

  ServicesDb& db;
  ServiceSheets& sheets;
  EmbeddedTelemetry& telemetry;
  Platform& platform;
  Receiver* receiver = nullptr;
};

}  // namespace baize
