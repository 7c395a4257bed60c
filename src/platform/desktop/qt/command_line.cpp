#include "platform/desktop/qt/command_line.h"

#include <charconv>
#include <stdexcept>

namespace baize {
namespace {

constexpr int MAX_SIDE = 16384;

// Digits only, and none too many; nothing when the text is not that.
int SideOf(std::string_view digits) {
  int side = 0;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
  return error == std::errc() && end == digits.data() + digits.size() ? side : 0;
}

QSize ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  const std::string_view whole(text);
  const QSize size =
      cross == std::string::npos ? QSize() : QSize(SideOf(whole.substr(0, cross)), SideOf(whole.substr(cross + 1)));
  if (size.isEmpty() || size.width() > MAX_SIDE || size.height() > MAX_SIDE) {
    throw std::invalid_argument("--size takes a width and a height such as 1280x800, not '" + text + "'");
  }
  return size;
}

}  // namespace

const std::string_view CommandLine::USAGE = R"(Usage: baize [options] [game_name]

Plays patience. With a game's name, such as klondike or black_hole, opens that game at once.

  --data-dir DIR      where games, options and progress are kept (default: $XDG_DATA_HOME/baize, or
                      ~/.local/share/baize when XDG_DATA_HOME is not set)
  --services-dir DIR  where accounts and cloud records are kept (default: the data folder)
  --size WxH          the size of the window, such as 1280x800
  --help              show this text
  --version           show the version
)";

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  CommandLine line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string argument = *next++;
    const auto value = [&] {
      if (next == arguments.end() || **next == '\0') throw std::invalid_argument(argument + " needs a value");
      return std::string(*next++);
    };
    if (argument == "--help") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--data-dir") {
      line.dataDir = value();
    } else if (argument == "--services-dir") {
      line.servicesDir = value();
    } else if (argument == "--size") {
      line.size = ParseSize(value());
    } else if (argument.starts_with('-')) {
      throw std::invalid_argument("unknown option " + argument + "; try --help");
    } else if (line.gameName.empty()) {
      line.gameName = argument;
    } else {
      throw std::invalid_argument("one game at a time; write the blanks in its name as underscores");
    }
  }
  return line;
}

}  // namespace baize
