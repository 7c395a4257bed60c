// What the program was asked to do when it was started.
#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace baize {

struct CommandLine {
  static const std::string_view USAGE;

  // Takes the arguments after the program's name. Throws std::invalid_argument with a line for the user.
  static CommandLine Parse(std::span<const char* const> arguments);

  bool help = false;
  bool version = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> servicesDir;
  std::optional<QSize> size;
  std::string gameName;
};

}  // namespace baize
