// Writes the C++ file that holds the order of the games' names in each interface language, by the collation that the
// program would use for that language, so that the running program need not load it.
#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "games/catalogue.h"

namespace baize {
namespace {

QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// A C++ string literal of the UTF-8 text: other bytes than plain ASCII as octal escapes, which end after three digits.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte == '"' || byte == '\\') {
      literal += '\\';
      literal += letter;
    } else if (byte < 0x20 || byte >= 0x7f) {
      constexpr int OCTAL = 8;
      literal += '\\';
      for (const int shift : {6, 3, 0}) literal += static_cast<char>('0' + (byte >> shift) % OCTAL);
    } else {
      literal += letter;
    }
  }
  return literal + "\"";
}

std::string Order(const QLocale& locale, const std::string& arrayName) {
  InstallCatalogue();
  std::set<std::string> unique;
  for (const std::string& key : GameFactory::GetAllGames()) unique.insert(GameFactory::GetDisplayName(key));
  std::vector<std::string> names(unique.begin(), unique.end());
  const QCollator collator(locale);
  const auto compare = [&collator](const std::string& first, const std::string& second) {
    return collator.compare(ToQt(first), ToQt(second));
  };
  std::ranges::stable_sort(names, [&](const auto& first, const auto& second) { return compare(first, second) < 0; });
  std::string out = "constexpr RankedName " + arrayName + "[] = {\n";
  int rank = 0;
  for (size_t index = 0; index < names.size(); ++index) {
    if (index > 0 && compare(names[index - 1], names[index]) < 0) ++rank;
    out += "    {" + Literal(names[index]) + ", " + std::to_string(rank) + "},\n";
  }
  return out + "};\n";
}

int Write(const char* path) {
  std::string out =
      "// Made by the build: the games' names in the order of each interface language's collation.\n"
      "#include \"platform/desktop/qt/name_collation.h\"\n\nnamespace baize {\nnamespace {\n\n";
  std::string table = "constexpr LanguageOrder ORDERS[] = {\n";
  for (const std::string_view code : LangUtils::langIds) {
    const QLocale locale(QString::fromLatin1(code.data(), std::ssize(code)));
    const std::string arrayName = "NAMES_" + std::string(code);
    out += Order(locale, arrayName) + "\n";
    table += "    {static_cast<QLocale::Language>(" + std::to_string(locale.language()) + "), " + arrayName + "},\n";
  }
  out += table +
         "};\n\n}  // namespace\n\nconst std::span<const LanguageOrder> LANGUAGE_ORDERS = ORDERS;\n\n}  // namespace "
         "baize\n";
  std::ofstream file(path, std::ios::binary);
  file << out;
  return file.good() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace baize

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: name_order FILE\n";
    return EXIT_FAILURE;
  }
  return baize::Write(argv[1]);
}
