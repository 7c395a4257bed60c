/*
 * Builds the embedded services around one shared database and hands them out as interfaces. Their
 * answers come back through DeliverAnswers, either posted to the main thread or called for
 * directly.
 */
#include "platform/desktop/sqlite/embedded_services.h"

namespace baize {

EmbeddedServices::EmbeddedServices(const Options& options, Platform& platform, ServiceSheets& sheets)
    : installer(options.installer),
      preferences(platform.preferences),
      db(
          options.folder / FILE_NAME,
          [this, post = options.onMainThread] {
            if (post) post([this] { DeliverAnswers(); });
          },
          options.lockPatience),
      login(db, sheets, platform.clock, options.passwordIterations),
      cloud(db, preferences, platform.clock),
      games(db, sheets, options.player),
      telemetry(db, platform.clock),
      remoteValues(db, preferences),
      consent(db, sheets, telemetry, platform),
      adverts(db, sheets) {}

OnlineServices EmbeddedServices::Interfaces() {
  // These point into this object, so it must outlive their users. The cloud and telemetry objects
  // each stand behind several interfaces.
  return {.installer = installer,
          .socialLogin = &login,
          .cloudAuth = &cloud,
          .documents = &cloud,
          .gameServices = &games,
          .analytics = &telemetry,
          .crashReporter = &telemetry,
          .attribution = &telemetry,
          .remoteValues = &remoteValues,
          .consent = &consent,
          .adverts = &adverts};
}

bool EmbeddedServices::DeliverAnswers() {
  const Preferences::Transaction transaction(preferences);
  return db.DeliverAnswers();
}

void EmbeddedServices::Settle() {
  // An answer may ask for further jobs, so waiting once is not enough; the loop ends when a round
  // has no answers to deliver.
  do {
    db.WaitUntilIdle();
  } while (DeliverAnswers());
}

}  // namespace baize
