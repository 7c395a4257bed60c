// Writes the C++ file that holds the order of the games' names in each interface language, by the collation that the
// program would use for that language, so that the running program need not load it.
#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "games/catalogue.h"

namespace baize {
namespace {

// The length goes along with the bytes, so Qt need not search for a closing zero.
QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// A C++ string literal of the UTF-8 text: other bytes than plain ASCII as octal escapes, which end after three digits.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  // The byte is taken as unsigned because char may be signed: a negative value would give negative
  // remainders below, and so wrong octal digits.
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // A bare quote would end the literal and a bare backslash would start an escape, so both get a
    // backslash in front.
    if (byte == '"' || byte == '\\') {
      literal += '\\';
      literal += letter;
    } else if (byte < 0x20 || byte >= 0x7f) {
      constexpr int OCTAL = 8;
      literal += '\\';
      // Takes three bits at a time from the top, always three digits. The letter é is the bytes
      // 0xC3 0xA9: 195 gives 3, 0, 3 and 169 gives 2, 5, 1, so it is written as \303\251.
      for (const int shift : {6, 3, 0}) literal += static_cast<char>('0' + (byte >> shift) % OCTAL);
    } else {
      literal += letter;
    }
  }
  return literal + "\"";
}

// The set drops a display name that several games share and sorts the rest by their bytes. That
// order is the one that the text, the ends and every rank array refer to.
std::vector<std::string> Names() {
  InstallCatalogue();
  std::set<std::string> unique;
  for (const std::string& key : GameFactory::GetAllGames()) unique.insert(GameFactory::GetDisplayName(key));
  return {unique.begin(), unique.end()};
}

// The rank of each name in the language's order, in the names' own order.
std::string Ranks(const QLocale& locale, const std::vector<std::string>& names, const std::string& arrayName) {
  const QCollator collator(locale);
  const auto compare = [&collator](const std::string& first, const std::string& second) {
    return collator.compare(ToQt(first), ToQt(second));
  };
  std::vector<size_t> order(names.size());
  for (size_t index = 0; index < order.size(); ++index) order[index] = index;
  // Sorts indices, not names, so that each rank can be put back at its name's own place. Names
  // that the collation holds equal stay in byte order.
  std::ranges::stable_sort(order,
                           [&](size_t first, size_t second) { return compare(names[first], names[second]) < 0; });
  std::vector<int> ranks(names.size());
  int rank = 0;
  for (size_t index = 0; index < order.size(); ++index) {
    // The rank rises only where the collation tells neighbours apart, so equal names share one and
    // no number is skipped. If three names sort as 2, 0, 1 and the first two compare equal, the
    // ranks come out as 0, 1, 0.
    if (index > 0 && compare(names[order[index - 1]], names[order[index]]) < 0) ++rank;
    ranks[order[index]] = rank;
  }
  std::string out = "constexpr std::uint16_t " + arrayName + "[] = {";
  for (size_t index = 0; index < ranks.size(); ++index)
    out += (index % 16 == 0 ? "\n    " : " ") + std::to_string(ranks[index]) + ",";
  return out + "\n};\n";
}

// Builds the whole text in memory and opens the file last, so that giving up on the way leaves a
// file already at the path untouched.
int Write(const char* path) {
  const std::vector<std::string> names = Names();
  std::string out =
      "// Made by the build: the games' names, and their ranks in each interface language's collation.\n"
      "#include \"platform/desktop/qt/name_collation.h\"\n\nnamespace baize {\nnamespace {\n\n";
  std::string text = "constexpr char TEXT[] =";
  std::string ends = "constexpr std::uint16_t ENDS[] = {";
  size_t end = 0;
  for (size_t index = 0; index < names.size(); ++index) {
    // Counts the raw bytes of the names, not their escaped spelling. A name starts where the one
    // before it ends: "Ace" and "Élan" take 3 and 5 bytes and give the ends 3 and 8.
    end += names[index].size();
    // The ends are written as 16-bit numbers. This limit holds the ranks in range too, since the
    // names differ and at most one of them can be empty.
    if (end > std::numeric_limits<std::uint16_t>::max()) return EXIT_FAILURE;
    // The compiler joins neighbouring literals into one array with a single closing zero, which
    // the sizeof TEXT - 1 below leaves out.
    text += "\n    " + Literal(names[index]);
    ends += (index % 16 == 0 ? "\n    " : " ") + std::to_string(end) + ",";
  }
  out += text + ";\n" + ends + "\n};\n\n";
  std::string table = "constexpr LanguageOrder ORDERS[] = {\n";
  for (const std::string_view code : LangUtils::langIds) {
    const QLocale locale(QString::fromLatin1(code.data(), std::ssize(code)));
    // The code becomes part of a C++ identifier, so it may hold only letters, digits and
    // underscores.
    const std::string arrayName = "RANKS_" + std::string(code);
    out += Ranks(locale, names, arrayName) + "\n";
    table += "    {static_cast<QLocale::Language>(" + std::to_string(locale.language()) + "), " + arrayName + "},\n";
  }
  out += table +
         "};\n\n}  // namespace\n\n"
         "const std::string_view ORDERED_NAMES_TEXT(TEXT, sizeof TEXT - 1);\n"
         "const std::span<const std::uint16_t> ORDERED_NAME_ENDS = ENDS;\n"
         "const std::span<const LanguageOrder> LANGUAGE_ORDERS = ORDERS;\n\n}  // namespace baize\n";
  // Binary mode keeps the line ends the same on every platform.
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
