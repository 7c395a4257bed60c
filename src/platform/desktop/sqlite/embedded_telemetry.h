// Analytics events, attribution events and crash reports as rows of services.db. One switch serves all three.
#pragma once

#include <atomic>
#include <exception>

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/telemetry.h"

namespace baize {

class EmbeddedTelemetry final : public AnalyticsService, public CrashReporter, public AttributionService {
 public:
  EmbeddedTelemetry(ServicesDb& db, const Clock& clock) : db(db), clock(clock) {}
  ~EmbeddedTelemetry() override;

  // While the player's refusal stands nothing is recorded, whatever the app has switched on.
  void SetRefused(bool isRefused) { refused = isRefused; }

  void CheckDependencies(std::function<void(bool)> done) override;
  void SetRecording(bool on) override { switchedOn = on; }
  void LogEvent(std::string_view name, const Parameters& parameters) override;

  void ReportUncaughtExceptionsAsFatal() override;

  void StartAttribution(const Config& config) override;
  void TrackEvent(std::string_view eventToken) override;

 private:
  [[noreturn]] static void OnTerminate();

  bool IsRecording() const { return switchedOn && !refused; }

  static inline EmbeddedTelemetry* crashReporter = nullptr;
  static inline std::terminate_handler earlierHandler = nullptr;

  ServicesDb& db;
  const Clock& clock;
  // A crash reads these on whichever thread it happens.
  std::atomic<bool> switchedOn = false;
  std::atomic<bool> refused = false;
  // Empty until attribution has started.
  std::string appToken;
  std::string environment;
};

}  // namespace baize
