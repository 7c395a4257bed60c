// The local preferences: integers and texts under text keys. A value of the other kind reads as absent.
#pragma once

#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace baize {

class Storage {
 public:
  // Makes all that is saved while it lives one commit. Every handled input event opens one.
  class Transaction : Preferences::Transaction {
   public:
    Transaction();
  };

  static int GetInt(std::string_view key, int defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // Stored as 1 or 0; only 1 reads as true.
  static bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string value);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  static void DeleteKey(std::string_view key);
  static void Save();
};

}  // namespace baize
