// Writes the manual page to standard output, from the texts that --help shows and from the catalogue of games, so that
// the two never tell different stories.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/game_factory.h"
#include "games/catalogue.h"
#include "platform/desktop/qt/command_line.h"

namespace baize {
namespace {

// The text as roff prints it: a dash as a dash, a backslash as itself, and no line taken for a request.
std::string Roff(std::string_view text) {
  std::string roff;
  for (const char letter : text) {
    if (letter == '-') {
      roff += "\\-";
    } else if (letter == '\\') {
      roff += "\\e";
    } else {
      roff += letter;
    }
  }
  return roff.starts_with('.') || roff.starts_with('\'') ? "\\&" + roff : roff;
}

// A sentence of the usage text, which has no full stop, as one of the manual.
std::string Sentence(std::string_view text) {
  std::string sentence = Roff(text);
  if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
  return sentence + ".";
}

// The words in brackets, which stand for what the user gives, in italics.
std::string Synopsis(std::string_view text) {
  std::string synopsis;
  for (const char letter : Roff(text)) {
    if (letter == ']') synopsis += "\\fR";
    synopsis += letter;
    if (letter == '[') synopsis += "\\fI";
  }
  return synopsis;
}

void WriteOption(std::ostream& out, const CommandLineOption& option) {
  out << ".TP\n";
  if (option.letter) out << "\\fB\\-" << option.letter << "\\fR, ";
  out << "\\fB\\-\\-" << Roff(option.name) << "\\fR";
  if (!option.valueName.empty()) out << " \\fI" << Roff(option.valueName) << "\\fR";
  out << "\n" << Sentence(option.description) << "\n";
}

// A name in a list, which is never broken between lines.
std::string Unbroken(std::string_view name) {
  std::string unbroken;
  for (const char letter : Roff(name)) unbroken += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
  return unbroken;
}

void WriteManual(std::ostream& out, std::string_view version) {
  const std::vector<std::string> games = GameFactory::GetAllGames();
  out << ".TH BAIZE 6 \"\" \"Baize " << version << "\" \"Games\"\n";
  out << ".SH NAME\n" << CommandLine::PROGRAM << " \\- " << games.size() << " games of patience\n";
  out << ".SH SYNOPSIS\n.B " << CommandLine::PROGRAM << "\n" << Synopsis(CommandLine::SYNOPSIS) << "\n";
  out << ".SH DESCRIPTION\n" << Roff(CommandLine::SUMMARY) << "\n";
  out << ".SH OPTIONS\n";
  for (const CommandLineOption& option : CommandLine::OPTIONS) WriteOption(out, option);
  out << ".SH GAMES\n" << Roff(CommandLine::GAME_NAMES) << "\n.PP\n.ad l\n.nh\n";
  out << "These are the names, with the name that the list of games shows where it is another:\n";
  for (size_t index = 0; index < games.size(); ++index) {
    const std::string shown = GameFactory::GetDisplayName(games[index]);
    out << Unbroken(games[index]);
    if (shown != games[index]) out << "\\ (" << Unbroken(shown) << ")";
    out << (index + 1 < games.size() ? ",\n" : ".\n");
  }
  out << R"(.hy
.ad
.SH FILES
.TP
.I $XDG_DATA_HOME/baize/preferences.db
The game in play, the options and the progress, in the folder that \-\-data\-dir names; XDG_DATA_HOME is
~/.local/share where it is not set.
.TP
.I $XDG_DATA_HOME/baize/services.db
The accounts, the cloud copy of the progress, the leaderboards and the usage records, in the folder that
\-\-services\-dir names.
.TP
.I $XDG_CACHE_HOME/baize
Cards drawn on an earlier run, so that a table opens sooner; XDG_CACHE_HOME is ~/.cache where it is not set.
It may be deleted at any time while the program is closed, or emptied with Clear cache in the settings: the cards
are drawn again.
.SH EXIT STATUS
0 when the program was quit, 1 when it could not start (with no display, with a folder that it cannot use, or with
another copy running on the same data folder), and 2 for a command line that it cannot read.
)";
}

}  // namespace
}  // namespace baize

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: baize-manual VERSION FILE\n";
    return 2;
  }
  baize::InstallCatalogue();
  std::ofstream out(argv[2]);
  baize::WriteManual(out, argv[1]);
  out.close();
  if (out) return 0;
  std::cerr << "baize-manual: cannot write " << argv[2] << '\n';
  return 1;
}
