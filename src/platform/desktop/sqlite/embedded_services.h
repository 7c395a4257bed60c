// Every online service, embedded: they need no server, only a folder for services.db. Installations that are given the
// same folder share accounts, documents, saved games and leaderboards.
#pragma once

#include "build_settings.h"
#include "platform/desktop/sqlite/embedded_adverts.h"
#include "platform/desktop/sqlite/embedded_cloud.h"
#include "platform/desktop/sqlite/embedded_consent.h"
#include "platform/desktop/sqlite/embedded_game_services.h"
#include "platform/desktop/sqlite/embedded_login.h"
#include "platform/desktop/sqlite/embedded_remote_values.h"
#include "platform/online/online_services.h"

namespace baize {

class EmbeddedServices {
 public:
  static constexpr std::string_view FILE_NAME = "services.db";

  struct Options {
    std::filesystem::path folder;
    // Called on any thread, to have something run on the main thread, later. Without it, answers wait for
    // DeliverAnswers.
    std::function<void(std::function<void()>)> onMainThread;
    std::string player = EmbeddedGameServices::DesktopUser();
    std::optional<std::string> installer{build_settings::INSTALLER_NAME};
    // For new accounts; each account keeps the count that it was made with.
    unsigned passwordIterations = 600'000;
    Millis lockPatience{2000};
  };

  EmbeddedServices(const Options& options, Platform& platform, ServiceSheets& sheets);

  OnlineServices Interfaces();
  // What the answers save is one preferences transaction.
  bool DeliverAnswers();
  // Blocks until every job is done and every answer delivered. For tests.
  void Settle();

 private:
  std::optional<std::string> installer;
  Preferences& preferences;
  ServicesDb db;
  EmbeddedLogin login;
  EmbeddedCloud cloud;
  EmbeddedGameServices games;
  EmbeddedTelemetry telemetry;
  EmbeddedRemoteValues remoteValues;
  EmbeddedConsent consent;
  EmbeddedAdverts adverts;
};

}  // namespace baize
