// What the program was asked to do when it was started, and the texts that tell a user how to ask.
#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace baize {

// One option as the parser reads it and as the usage text and the manual describe it.
struct CommandLineOption {
  char letter;                   // its one-letter form, or none
  std::string_view name;         // its long form, without the dashes
  std::string_view valueName;    // what it takes; empty for a switch
  std::string_view description;  // one sentence with no full stop, as the usage text shows it
};

struct CommandLine {
  static constexpr std::string_view PROGRAM = "baize";
  static constexpr std::string_view SYNOPSIS = "[options] [game]";
  static const std::string_view SUMMARY;
  static const std::span<const CommandLineOption> OPTIONS;
  // How a game is named, in a paragraph of its own.
  static const std::string_view GAME_NAMES;

  // The answer to --help, in lines that fit a terminal of 80 columns.
  static std::string Usage();

  // Takes the arguments after the program's name, as given: a path keeps its bytes whatever they are. Throws
  // std::invalid_argument with a line for the user.
  static CommandLine Parse(std::span<const char* const> arguments);

  bool help = false;
  bool version = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> servicesDir;
  std::optional<QSize> size;
  std::string gameName;
};

}  // namespace baize
