/*
 * Turns the arguments of the program into a filled CommandLine, or throws std::invalid_argument
 * with one line for the user. A single table of options feeds both the Qt parser and the usage
 * text. Arguments pass into Qt and back out through one pair of byte conversions, and the values
 * are then checked by hand, since the parser takes any text as a value. Nothing is printed here
 * and no state is kept between calls.
 */
#include "platform/desktop/qt/command_line.h"

#include <QCommandLineParser>
#include <array>
#include <charconv>
#include <stdexcept>

namespace baize {
namespace {

// The largest width or height taken, itself included: 16384 passes and 16385 is refused.
constexpr int MAX_SIDE = 16384;
constexpr size_t USAGE_WIDTH = 79;

// A row without a letter holds a zero there, which Spelled() and Parse() test for, and one without
// a value name is a switch. Parse() fetches each result by its long name, so a new or renamed row
// needs a matching line there.
constexpr std::array OPTION_ROWS{
    CommandLineOption{.letter = 'h', .name = "help", .description = "show this help and quit"},
    CommandLineOption{.letter = 'v', .name = "version", .description = "show the version and quit"},
    CommandLineOption{.name = "data-dir",
                      .valueName = "DIR",
                      .description = "where the games in play, the options and the progress are kept (by default "
                                     "$XDG_DATA_HOME/baize, or ~/.local/share/baize when XDG_DATA_HOME is not set)"},
    CommandLineOption{.name = "services-dir",
                      .valueName = "DIR",
                      .description = "where the accounts and the cloud records are kept (by default the data folder)"},
    CommandLineOption{.name = "size", .valueName = "WxH", .description = "the size of the window, such as 1280x800"},
};

// Digits only, and none too many; nothing when the text is not that.
int SideOf(std::string_view digits) {
  int side = 0;
  // from_chars would take a leading minus sign, so the first character is checked before it. Zero
  // stands for every failure: no digits, trailing text as in "80a", or a number too large for an
  // int.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
  return error == std::errc() && end == digits.data() + digits.size() ? side : 0;
}

QSize ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  const std::string_view whole(text);
  // "1280x800" is cut at index 4 into 1280 and 800. Without an x the size is Qt's default of -1 by
  // -1, and a second x, as in "12x34x5", leaves "34x5", which counts as 0. isEmpty() is true when
  // either side is below 1, so it catches all of these.
  const QSize size =
      cross == std::string::npos ? QSize() : QSize(SideOf(whole.substr(0, cross)), SideOf(whole.substr(cross + 1)));
  if (size.isEmpty() || size.width() > MAX_SIDE || size.height() > MAX_SIDE) {
    throw std::invalid_argument("--size takes a width and a height such as 1280x800, not '" + text + "'");
  }
  return size;
}

// Each byte is one character to the parser and back, so that a path which is not UTF-8 still names the same file.
QString FromBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
// Gives the bytes back exactly only while each character is below U+0100, as in text that came
// from FromBytes().
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// The words of the text in lines of at most the width, all but the first after the indent.
std::string Wrapped(std::string_view text, size_t indent, size_t firstColumn) {
  std::string lines;
  size_t column = firstColumn;
  bool lineStart = true;
  while (!text.empty()) {
    // The last word has no blank after it, so both this end and the prefix removed below are
    // capped at the size of the text; removing more than that would be undefined.
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // The 1 is the blank before the word: at column 75 a word of 3 letters ends at 79 and stays,
    // one of 4 moves down. A word wider than the line is never split, as no break is made at the
    // start of a line.
    if (!lineStart && column + 1 + word.size() > USAGE_WIDTH) {
      lines += '\n' + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += word.size();
    lineStart = false;
  }
  return lines + '\n';
}

std::string Spelled(const CommandLineOption& option) {
  // Four blanks take the place of "-h, ", so that the long names line up.
  std::string spelled = option.letter ? std::string{'-', option.letter, ',', ' '} : std::string(4, ' ');
  spelled += "--" + std::string(option.name);
  if (!option.valueName.empty()) spelled += " " + std::string(option.valueName);
  return spelled;
}

// How an option that the parser did not know was most likely written: it gives the name without its dashes.
std::string AsWritten(const QString& name) { return (name.size() == 1 ? "-" : "--") + ToBytes(name); }

// Qt's own account of a missing or unexpected value, such as "Missing value after '--size'.", as part of a line.
std::string Lowered(const QString& errorText) {
  std::string text = ToBytes(errorText);
  if (text.ends_with('.')) text.pop_back();
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
    text.front() = static_cast<char>(text.front() - 'A' + 'a');
  return text;
}

}  // namespace

const std::string_view CommandLine::SUMMARY =
    "Plays patience. With the name of a game, opens that game at once; without one, the list of games.";

// A view of the table and no copy, which holds because the table lives as long as the program.
const std::span<const CommandLineOption> CommandLine::OPTIONS = OPTION_ROWS;

const std::string_view CommandLine::GAME_NAMES =
    "A game is named as the catalogue of games keeps it, in any case and with underscores for blanks if you "
    "like: black_hole and \"Black Hole\" both open Black Hole. Most names are those in the list of games, but a few "
    "differ, such as spider1, spider2 and spider4 for Spider with 1, 2 and 4 suits, and klondik1 and klondike for "
    "Klondike turning 1 and 3 cards. A name that is no game's is answered with the nearest names, and the manual "
    "(man 6 baize) lists them all.";

std::string CommandLine::Usage() {
  size_t column = 0;
  // Two blanks before the option and at least two after it. The longest, "--services-dir DIR", is
  // 22 characters with its four leading blanks, so the descriptions start at column 26.
  for (const CommandLineOption& option : OPTIONS) column = std::max(column, 2 + Spelled(option).size() + 2);
  std::string usage = "Usage: " + std::string(PROGRAM) + " " + std::string(SYNOPSIS) + "\n";
  usage += Wrapped(SUMMARY, 0, 0) + "\nOptions:\n";
  for (const CommandLineOption& option : OPTIONS) {
    std::string spelled = "  " + Spelled(option);
    spelled.resize(column, ' ');
    usage += spelled + Wrapped(option.description, column, column);
  }
  return usage + "\n" + Wrapped(GAME_NAMES, 0, 0);
}

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  QCommandLineParser parser;
  for (const CommandLineOption& option : OPTIONS) {
    QStringList names{FromBytes(option.name)};
    if (option.letter) names.prepend(QString(QChar(option.letter)));
    parser.addOption(QCommandLineOption(names, FromBytes(option.description), FromBytes(option.valueName)));
  }
  // The parser skips the first entry as the program's name, which the arguments do not include.
  QStringList given{FromBytes(PROGRAM)};
  for (const char* argument : arguments) given.append(FromBytes(argument));
  // parse() reports a failure to its caller, where process() would print it and end the program.
  if (!parser.parse(given)) {
    const QStringList unknown = parser.unknownOptionNames();
    const std::string complaint =
        unknown.isEmpty() ? Lowered(parser.errorText()) : "unknown option " + AsWritten(unknown.front());
    throw std::invalid_argument(complaint + "; try --help");
  }
  const auto value = [&parser](std::string_view name) -> std::optional<std::string> {
    if (!parser.isSet(FromBytes(name))) return std::nullopt;
    std::string text = ToBytes(parser.value(FromBytes(name)));
    // An empty value, as in "--data-dir=", is refused here so that it is not taken for a path or
    // for an option left out.
    if (text.empty()) throw std::invalid_argument("--" + std::string(name) + " needs a value");
    return text;
  };

  CommandLine line;
  line.help = parser.isSet("help");
  line.version = parser.isSet("version");
  line.dataDir = value("data-dir");
  line.servicesDir = value("services-dir");
  // Checked even when help or version was asked for, so a bad size beside --help still throws.
  if (const auto size = value("size")) line.size = ParseSize(*size);
  const QStringList games = parser.positionalArguments();
  // An unquoted Black Hole arrives as two arguments and ends here. Whether the name is that of a
  // game is not checked, and it stays empty when none is given.
  if (games.size() > 1) throw std::invalid_argument("one game at a time; write the blanks in its name as underscores");
  if (!games.isEmpty()) line.gameName = ToBytes(games.front());
  return line;
}

}  // namespace baize
