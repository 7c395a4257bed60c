// The online services that a platform offers. One that it lacks is left null.
//
// All of them are called on the main thread and answer there, later, never inside the call. A call that cannot even be
// made throws.
#pragma once

#include <optional>
#include <string>

#include "platform/online/advert_service.h"
#include "platform/online/cloud_auth.h"
#include "platform/online/consent_service.h"
#include "platform/online/document_database.h"
#include "platform/online/game_services.h"
#include "platform/online/remote_values.h"
#include "platform/online/social_login.h"
#include "platform/online/telemetry.h"

namespace baize {

struct OnlineServices {
  // The package that installed the app.
  std::optional<std::string> installer;
  SocialLogin* socialLogin = nullptr;
  CloudAuth* cloudAuth = nullptr;
  DocumentDatabase* documents = nullptr;
  GameServices* gameServices = nullptr;
  AnalyticsService* analytics = nullptr;
  CrashReporter* crashReporter = nullptr;
  AttributionService* attribution = nullptr;
  RemoteValues* remoteValues = nullptr;
  ConsentService* consent = nullptr;
  AdvertService* adverts = nullptr;
};

}  // namespace baize
