/*
 * Reads and writes typed values in the platform's preferences, which are fetched anew at each
 * call. The setters do not call Save, so a caller can set several keys and then save once.
 */
#include "core/storage.h"

#include <utility>

#include "platform/platform.h"

namespace baize {
namespace {

Preferences& Store() { return Platform::Current().preferences; }

}  // namespace

Storage::Transaction::Transaction() : Preferences::Transaction(Store()) {}

int Storage::GetInt(std::string_view key, int defaultValue) {
  const Preferences::Value value = Store().Get(key);
  const auto* number = std::get_if<int64_t>(&value);
  // A stored 3000000000 does not fit an int and gives the default instead of a wrapped number.
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : defaultValue;
}

std::string Storage::GetString(std::string_view key, std::string_view defaultValue) {
  Preferences::Value value = Store().Get(key);
  auto* text = std::get_if<std::string>(&value);
  // Moves the text out of the local value, which is not used again.
  return text ? std::move(*text) : std::string(defaultValue);
}

void Storage::SetInt(std::string_view key, int value) { Store().Set(key, int64_t{value}); }

void Storage::SetString(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }

void Storage::DeleteKey(std::string_view key) { Store().Set(key, {}); }

void Storage::Save() { Store().Save(); }

}  // namespace baize
