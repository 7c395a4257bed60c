/*
 * Checks which language LangUtils makes active and stores at the start, and how it finds a text
 * and fills in its parameters. The tests set up the device and the store before they call Init.
 */
#include "core/lang_utils.h"

#include <fstream>

#include "core/storage.h"
#include "support/headless_test.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using LangUtilsTest = HeadlessTest;

TEST_F(LangUtilsTest, ChoosesTheLanguageAtStart) {
  // Both forms of Norwegian lead to "no", and a language without texts to English. A store that
  // holds other values but no choice gives English even on a German device. A stored choice that
  // names no language yields to the device's, but stays stored.
  const struct {
    const char* device;
    Preferences::Values before;
    const char* active;
    const char* stored;
  } cases[] = {
      {"de_DE", {}, "de", "de"},
      {"pt_BR", {}, "pt", "pt"},
      {"nb_NO", {}, "no", "no"},
      {"nn", {}, "no", "no"},
      {"ru_RU", {}, "en", "en"},
      {"de_DE", {{"PackNum", 0}}, "en", "en"},
      {"en_US", {{"chosenLang", "fr"}}, "fr", "fr"},
      {"sv_SE", {{"chosenLang", "../xx"}}, "sv", "../xx"},
  };
  for (const auto& test : cases) {
    headless.device.language = test.device;
    preferences.committed = test.before;
    LangUtils::Init();
    EXPECT_EQ(LangUtils::GetActiveLang(), test.active) << test.device;
    EXPECT_EQ(Storage::GetString("chosenLang"), test.stored) << test.device;
  }
}

TEST_F(LangUtilsTest, FillsInParametersAndFallsBackToEnglish) {
  const TemporaryFolder assets;
  const auto write = [&](const char* language, const char* table) {
    std::filesystem::create_directories(assets.path / "strings" / language);
    std::ofstream(assets.path / "strings" / language / "strings.json") << table;
  };
  write("en", R"({"pair": "-", "count": "%1$d of %1$s"})");
  write("de", R"({"pair": "%2$s, %1$s, %1$s"})");
  headless.device.assetFolder = assets.path;
  headless.device.language = "de";
  LangUtils::Init();
  EXPECT_EQ(LangUtils::GetString("pair", "a", "b"), "b, a, a");
  // The German table lacks this text, so the English one serves. A number fills %1$d but leaves
  // %1$s as it stands.
  EXPECT_EQ(LangUtils::GetString("count", -1200), "-1200 of %1$s");
  EXPECT_EQ(LangUtils::GetString("unknown"), "unknown");

  // A text that the code also holds in English needs no table.
  EXPECT_EQ(LangUtils::GetString(BuiltInText{"pair", "Pair"}, 3), "%2$s, %1$s, %1$s");
  EXPECT_EQ(LangUtils::GetString(BuiltInText{"lives", "Lives: %1$d"}, 3), "Lives: 3");
  // Without the tables, "count" comes from the text in the code.
  headless.device.assetFolder.clear();
  LangUtils::Init();
  EXPECT_EQ(LangUtils::GetString(BuiltInText{"count", "%1$d left"}, 2), "2 left");
}

}  // namespace
}  // namespace baize
