// The table remote_values of services.db. The preferences keep the latest activation, so that its values are in force
// from the first frame of the next launch.
#pragma once

#include <map>

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/remote_values.h"
#include "platform/preferences.h"

namespace baize {

class EmbeddedRemoteValues final : public RemoteValues {
 public:
  EmbeddedRemoteValues(ServicesDb& db, Preferences& preferences);

  void FetchAndActivate() override;
  void OnUpdate(std::function<void()> handler) override { onUpdate = std::move(handler); }

  std::vector<std::string> Keys() const override;
  // These throw for a value that is not of the kind asked for.
  int64_t GetLong(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  ServicesDb& db;
  Preferences& preferences;
  Values active;
  std::function<void()> onUpdate;
};

}  // namespace baize
