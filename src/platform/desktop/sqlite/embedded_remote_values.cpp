/*
 * Serves configuration values from one map in memory, which is filled from the preferences at
 * construction and replaced as a whole when a fetch brings something different. The getters read
 * only that map and parse its text on each call, so they never wait for the database.
 */
#include "platform/desktop/sqlite/embedded_remote_values.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

#include "platform/desktop/sqlite/sql.h"

namespace baize {
namespace {

constexpr std::string_view ACTIVE_KEY = "RemoteValues";

}  // namespace

EmbeddedRemoteValues::EmbeddedRemoteValues(ServicesDb& db, Preferences& preferences)
    : db(db), preferences(preferences) {
  const Preferences::Value stored = preferences.Get(ACTIVE_KEY);
  const auto* text = std::get_if<std::string>(&stored);
  if (text == nullptr) return;
  // Text that does not parse becomes a discarded value instead of an exception. That is no string,
  // so the loop adds nothing and the map stays empty.
  const auto json = nlohmann::json::parse(*text, /*cb=*/nullptr, /*allow_exceptions=*/false);
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) active.emplace(key, value);
  }
}

void EmbeddedRemoteValues::FetchAndActivate() {
  db.Ask(
      [](SQLite::Database& database) {
        Values values;
        // Normalising here lets GetBool compare exactly: " True " arrives as "true".
        Sql row(database, "SELECT key, lower(trim(value)) FROM remote_values WHERE value IS NOT NULL");
        while (row.executeStep()) values.emplace(row.getColumn(0).getString(), row.getColumn(1).getString());
        return values;
      },
      [this](const std::optional<Values>& fetched) {
        if (!fetched || *fetched == active) return;
        active = *fetched;
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The map
        // and the preferences are both up to date before the handler runs.
        preferences.Set(ACTIVE_KEY, nlohmann::json(active).dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false,
                                                                nlohmann::json::error_handler_t::replace));
        preferences.Save();
        if (onUpdate) onUpdate();
      });
}

std::vector<std::string> EmbeddedRemoteValues::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : active) keys.push_back(key);
  return keys;
}

int64_t EmbeddedRemoteValues::GetLong(std::string_view key) const {
  const auto entry = active.find(key);
  if (entry == active.end()) return 0;
  const std::string& text = entry->second;
  int64_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" gives 12, while "12px", an empty text or a number too
  // large for int64_t throws.
  if (error != std::errc{} || stop != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return number;
}

bool EmbeddedRemoteValues::GetBool(std::string_view key) const {
  const auto entry = active.find(key);
  if (entry == active.end() || entry->second == "false") return false;
  // "true" has to be tested before GetLong, which would throw for it. "1" is true, "0" is false
  // and "yes" throws.
  return entry->second == "true" || GetLong(key) != 0;
}

}  // namespace baize
