// The three services that record how the app is used. None of them records while recording is switched off, which it
// is at first.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baize {

class AnalyticsService {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~AnalyticsService() = default;

  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void SetRecording(bool on) = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

class AttributionService {
 public:
  struct Config {
    std::string_view appToken;
    std::string_view environment;
    std::string_view logLevel;
  };

  virtual ~AttributionService() = default;

  // A second start changes nothing.
  virtual void StartAttribution(const Config& config) = 0;
  virtual void TrackEvent(std::string_view eventToken) = 0;
};

}  // namespace baize
