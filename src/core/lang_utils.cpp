/*
 * Finds texts by key, first in the active language's table and then in the English one. Lookups go
 * through Find to GetTable, which reads a JSON file once and keeps it in tablesByPath until Init
 * empties that cache. Init also settles the active language, from the stored choice or the device.
 * A missing or broken file costs a line in the log and then acts as an empty table.
 */
#include "core/lang_utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "core/storage.h"
#include "core/text.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace baize {
namespace {

constexpr std::string_view CHOSEN_LANG = "chosenLang";
constexpr std::string_view GO_PACK_NUM = "PackNum";
constexpr std::string_view ENGLISH = LangUtils::langIds[0];
constexpr std::string_view INTERFACE_TABLE = "strings";

using Table = std::map<std::string, std::string, std::less<>>;

// Points into langIds or at ENGLISH, never at a caller's text, which may be gone by the next
// lookup.
std::string_view activeLang = ENGLISH;
std::map<std::string, Table> tablesByPath;

Table ReadTable(const std::string& path) {
  // With exceptions off, a parse failure gives a discarded value, which is no object; the empty
  // text of a missing asset ends the same way.
  const auto json = nlohmann::json::parse(Platform::Current().device.ReadAsset(path).value_or(""), nullptr, false);
  Table table;
  if (!json.is_object()) {
    Log("Cannot read the texts in " + path);
    return table;
  }
  for (const auto& [key, text] : json.items()) {
    if (text.is_string()) table.emplace(key, text);
  }
  return table;
}

const Table& GetTable(std::string_view language, std::string_view name) {
  const std::string path = std::string("strings/").append(language).append("/").append(name).append(".json");
  // The entry is made before the file is read, so a file that fails is not tried and logged again
  // at each lookup. References to map entries stay valid as others are added, until Init clears
  // them.
  const auto [entry, isNew] = tablesByPath.try_emplace(path);
  if (isNew) entry->second = ReadTable(path);
  return entry->second;
}

std::optional<std::string> Find(std::string_view tableName, std::string_view key) {
  for (const std::string_view language : {activeLang, ENGLISH}) {
    const Table& table = GetTable(language, tableName);
    if (const auto entry = table.find(key); entry != table.end()) return entry->second;
  }
  return std::nullopt;
}

std::string LookUp(std::string_view tableName, std::string_view key) {
  return Find(tableName, key).value_or(std::string(key));
}

// A regional form counts as its language, and both written forms of Norwegian as Norwegian.
std::string DeviceLanguage() {
  const std::string locale = Platform::Current().device.Language();
  // "pt_BR.UTF-8" gives "pt"; a locale without any of these marks is kept whole.
  const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  return code == "nb" || code == "nn" ? "no" : code;
}

}  // namespace

void LangUtils::Init() {
  tablesByPath.clear();
  // SetLocale ignores unknown codes, so English must stand first for a device whose language is
  // not among the twelve.
  activeLang = ENGLISH;
  SetLocale(DeviceLanguage());
  const std::string chosen = Storage::GetString(CHOSEN_LANG);
  if (chosen.empty()) {
    // A record that holds a pack number but no language gets English instead of the device's
    // language.
    SetChosenLang(Storage::GetInt(GO_PACK_NUM, -1) == -1 ? activeLang : ENGLISH);
  } else {
    // If the stored code is unknown, the language chosen from the device above stays.
    SetLocale(chosen);
  }
  LoadStrings();
}

// The English table stays unread until a key is missing from the active one.
void LangUtils::LoadStrings() { GetTable(activeLang, INTERFACE_TABLE); }

std::string_view LangUtils::GetActiveLang() { return activeLang; }

std::optional<int> LangUtils::GetLangIdx(std::string_view code) {
  const auto* found = std::ranges::find(langIds, code);
  if (found == langIds.end()) return std::nullopt;
  return static_cast<int>(found - langIds.begin());
}

void LangUtils::SetChosenLang(std::string_view code) {
  Storage::SetString(CHOSEN_LANG, std::string(code));
  Storage::Save();
  SetLocale(code);
}

void LangUtils::SetLocale(std::string_view code) {
  if (const auto index = GetLangIdx(code)) activeLang = langIds[*index];
}

std::string LangUtils::GetString(std::string_view key) { return LookUp(INTERFACE_TABLE, key); }

std::string LangUtils::GetString(std::string_view key, std::string_view text) {
  return ReplaceAll(GetString(key), "%1$s", text);
}

std::string LangUtils::GetString(std::string_view key, int64_t number) {
  return ReplaceAll(GetString(key), "%1$d", std::to_string(number));
}

// The numbers in the marks let a translation swap the two texts. The second is filled in after the
// first, so the first must not itself contain "%2$s".
std::string LangUtils::GetString(std::string_view key, std::string_view first, std::string_view second) {
  return ReplaceAll(GetString(key, first), "%2$s", second);
}

// Falls back to the text's own English, where a plain key would show itself.
std::string LangUtils::GetString(const BuiltInText& text) {
  return Find(INTERFACE_TABLE, text.key).value_or(std::string(text.english));
}

std::string LangUtils::GetString(const BuiltInText& text, int64_t number) {
  return ReplaceAll(GetString(text), "%1$d", std::to_string(number));
}

std::string LangUtils::GetAchString(std::string_view key) { return LookUp("achievements", key); }

std::string LangUtils::GetHelpString(std::string_view key) { return LookUp("help", key); }

}  // namespace baize
