#include "platform/desktop/qt/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace baize {
namespace {

using Arguments = std::vector<const char*>;

TEST(CommandLineTest, ReadsEveryOptionInAnyOrder) {
  const auto line =
      CommandLine::Parse(Arguments{"--size", "540x960", "black_hole", "--services-dir", "s", "--data-dir", "d"});
  EXPECT_EQ(line.size, QSize(540, 960));
  EXPECT_EQ(line.gameName, "black_hole");
  EXPECT_EQ(line.servicesDir, "s");
  EXPECT_EQ(line.dataDir, "d");
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
  for (const char* size : {"", "540", "540x", "0x960", "-5x960", "540x960x2", "540x960\n", "99999999999x960"}) {
    EXPECT_THROW(CommandLine::Parse(Arguments{"--size", size}), std::invalid_argument) << size;
  }
  for (const Arguments& arguments : {Arguments{"--data-dir"}, Arguments{"-x"}, Arguments{"black", "hole"}}) {
    EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.front();
  }
}

}  // namespace
}  // namespace baize
