/*
 * Writes events and uncaught exceptions to the database, as long as recording is on. Events are
 * queued as jobs that carry their own copies of the data, whereas a crash is written from the
 * terminate handler through RunNow. That handler is a plain function, so it finds its object
 * through the static crashReporter.
 */
#include "platform/desktop/sqlite/embedded_telemetry.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <utility>

#include "platform/desktop/sqlite/sql.h"

namespace baize {
namespace {

std::string Describe(const std::exception_ptr& uncaught) {
  try {
    std::rethrow_exception(uncaught);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

}  // namespace

EmbeddedTelemetry::~EmbeddedTelemetry() {
  // Only the object that is registered for crashes may put the earlier handler back.
  if (crashReporter != this) return;
  std::set_terminate(earlierHandler);
  crashReporter = nullptr;
}

void EmbeddedTelemetry::CheckDependencies(std::function<void(bool)> done) {
  // Every job opens the file, and that is all there is to check.
  db.Run([](SQLite::Database& /*database*/) {}, std::move(done));
}

void EmbeddedTelemetry::LogEvent(std::string_view name, const Parameters& parameters) {
  if (!IsRecording()) return;
  // The time is taken now, not when the job runs, and the name is copied because its view may be
  // gone by then.
  db.Run([time = clock.UnixMillis(), name = std::string(name), parameters](SQLite::Database& database) {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) json[key] = value;
    Sql(database, "INSERT INTO analytics_events VALUES(?, ?, ?)", time, name, json.dump()).exec();
  });
}

void EmbeddedTelemetry::ReportUncaughtExceptionsAsFatal() {
  // The handler is installed only when no reporter was registered. A second installation would
  // save OnTerminate as its own earlier handler, and a crash would then call it without end.
  if (std::exchange(crashReporter, this) == nullptr) earlierHandler = std::set_terminate(OnTerminate);
}

void EmbeddedTelemetry::OnTerminate() {
  const std::exception_ptr uncaught = std::current_exception();
  // Terminate can also be called with no exception in flight; then there is nothing to describe,
  // and rethrowing a null pointer is not allowed.
  if (uncaught && crashReporter->IsRecording()) {
    crashReporter->db.RunNow([&](SQLite::Database& database) {
      Sql(database, "INSERT INTO crash_reports VALUES(?, ?)", crashReporter->clock.UnixMillis(), Describe(uncaught))
          .exec();
    });
  }
  earlierHandler();
  std::abort();
}

void EmbeddedTelemetry::StartAttribution(const Config& config) {
  // The first token that is not empty stays; later calls change neither it nor the environment.
  if (!appToken.empty()) return;
  appToken = config.appToken;
  environment = config.environment;
}

void EmbeddedTelemetry::TrackEvent(std::string_view eventToken) {
  if (!IsRecording() || appToken.empty()) return;
  db.Run([time = clock.UnixMillis(), appToken = appToken, environment = environment,
          eventToken = std::string(eventToken)](SQLite::Database& database) {
    Sql(database, "INSERT INTO attribution_events VALUES(?, ?, ?, ?)", time, appToken, environment, eventToken).exec();
  });
}

}  // namespace baize
