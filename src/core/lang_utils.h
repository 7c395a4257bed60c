// The twelve languages and their texts, from the tables assets/strings/<code>/{strings,achievements,help}.json.
// A table is read when it is first needed. A key that it lacks gives the English text, or else the key itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

// A text that the code also holds in English, for when no table can be read.
struct BuiltInText {
  std::string_view key;
  std::string_view english;
};

class LangUtils {
 public:
  static constexpr std::array<std::string_view, 12> langIds{"en", "fr", "de", "it", "es", "ko",
                                                            "pt", "nl", "no", "sv", "fi", "ja"};
  static constexpr std::array<std::string_view, 12> langNames{"English", "Français", "Deutsch",   "Italiano",
                                                              "Español", "한국어",   "Português", "Nederlands",
                                                              "Norsk",   "Svenska",  "Suomi",     "日本語"};

  // Selects the stored language. A first start chooses the device's, and stores it.
  static void Init();
  // Reads the interface texts of the selected language ahead of their first use.
  static void LoadStrings();

  static std::string_view GetActiveLang();
  // The place of a code in langIds; none for any other code.
  static std::optional<int> GetLangIdx(std::string_view code);
  static void SetChosenLang(std::string_view code);
  // A code that is not one of the twelve changes nothing.
  static void SetLocale(std::string_view code);

  static std::string GetString(std::string_view key);
  // These fill in "%1$s", "%1$d", and "%1$s" and "%2$s".
  static std::string GetString(std::string_view key, std::string_view text);
  static std::string GetString(std::string_view key, int64_t number);
  static std::string GetString(std::string_view key, std::string_view first, std::string_view second);
  static std::string GetString(const BuiltInText& text);
  static std::string GetString(const BuiltInText& text, int64_t number);
  static std::string GetAchString(std::string_view key);
  static std::string GetHelpString(std::string_view key);
};

}  // namespace baize
