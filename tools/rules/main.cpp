// baize-rules: every game's rules text as the rules screen puts it together, for reading and for grep.
//   baize-rules [--lang CODE] [--stock-right] [--keys] [GAME...]
// Without games it writes all of them, in registration order. Each game opens with a line "# KEY: NAME"; a heading
// follows "== ", and each paragraph stands on a line of its own. With --keys it writes the help keys instead, one a
// line, those that the board adds included.
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_options.h"
#include "core/lang_utils.h"
#include "engine/apart_game.h"
#include "engine/card_game.h"
#include "engine/game_factory.h"
#include "engine/game_state.h"
#include "engine/rules_text.h"
#include "games/catalogue.h"
#include "platform/headless.h"

namespace {

constexpr int BAD_ARGUMENT = 2;

int Refuse(std::string_view problem) {
  std::cerr << "baize-rules: " << problem << "\nusage: baize-rules [--lang CODE] [--stock-right] [--keys] [GAME...]\n";
  return BAD_ARGUMENT;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  using namespace baize;
  MemoryPreferences preferences;
  Headless headless{preferences};
  headless.device.assetFolder = BAIZE_ASSETS_DIR;
  InstallCatalogue();
  GameOptions::Sync();
  GameState::Sync();

  std::string language = "en";
  bool stockRight = false;
  bool keysOnly = false;
  std::vector<std::string> games;
  for (int index = 1; index < argumentCount; ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--stock-right") {
      stockRight = true;
    } else if (argument == "--keys") {
      keysOnly = true;
    } else if (argument == "--lang") {
      if (++index == argumentCount) return Refuse("--lang wants a language code");
      language = arguments[index];
      if (!LangUtils::GetLangIdx(language)) return Refuse("there is no language \"" + language + "\"");
    } else if (argument.starts_with("--")) {
      return Refuse("there is no option \"" + std::string(argument) + "\"");
    } else {
      games.emplace_back(argument);
    }
  }
  const std::vector<std::string> all = GameFactory::GetAllGames();
  for (const std::string& game : games) {
    if (std::ranges::find(all, game) == all.end()) return Refuse("there is no game \"" + game + "\"");
  }
  if (games.empty()) games = all;

  LangUtils::SetLocale(language);
  GameOptions::stockRight = stockRight;
  for (const std::string& game : games) {
    // The game's own keys and the facts of its text, from the one deal that the rules screen reads them from, with
    // the stock on the chosen side.
    const std::unique_ptr<ApartGame> dealt = DealForRules(game);
    const std::span<const HelpKey> keys = dealt != nullptr ? dealt->Game().gameHelpText : std::span<const HelpKey>();
    std::cout << "# " << game << ": " << GameFactory::GetDisplayName(game) << '\n';
    const std::vector<HelpKey> composed = ComposeRulesKeys(dealt.get(), keys);
    if (keysOnly) {
      for (const HelpKey key : composed) std::cout << key << '\n';
      std::cout << '\n';
      continue;
    }
    for (const RulesParagraph& paragraph : RulesParagraphs(composed)) {
      std::cout << (paragraph.isHeading ? "== " : "") << paragraph.text << '\n';
    }
    std::cout << '\n';
  }
  return 0;
}
