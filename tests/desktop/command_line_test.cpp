/*
 * Checks how CommandLine::Parse turns arguments into a CommandLine and how it refuses them. One
 * table pairs arguments with the fields they must yield, the other pairs them with the exact text
 * of the std::invalid_argument they must raise. Two plain tests add the limits of a window size
 * and the layout of the usage text.
 */
#include "platform/desktop/qt/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace baize {
namespace {

using Arguments = std::vector<const char*>;

// The fields that a row leaves out of the line keep their defaults and are compared too, so a row
// also shows that its arguments set none of the others.
struct Read {
  Arguments arguments;
  CommandLine line;
};

class CommandLineReadTest : public testing::TestWithParam<Read> {};

TEST_P(CommandLineReadTest, ReadsWhatItIsGiven) {
  const CommandLine& expected = GetParam().line;
  const CommandLine line = CommandLine::Parse(GetParam().arguments);
  EXPECT_EQ(line.help, expected.help);
  EXPECT_EQ(line.version, expected.version);
  EXPECT_EQ(line.dataDir, expected.dataDir);
  EXPECT_EQ(line.servicesDir, expected.servicesDir);
  EXPECT_EQ(line.size, expected.size);
  EXPECT_EQ(line.gameName, expected.gameName);
}

// The first row has no arguments and must give the defaults, not an error. "-hv" is two short
// options in one argument. "--data-dir=a=b" is cut at its first equals sign only, which leaves
// "a=b" as the value.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineReadTest,
    testing::Values(Read{{}, {}}, Read{{"-h"}, {.help = true}}, Read{{"--help"}, {.help = true}},
                    Read{{"-v"}, {.version = true}}, Read{{"--version", "--help"}, {.help = true, .version = true}},
                    Read{{"-hv"}, {.help = true, .version = true}},
                    // Every option in any order, the game among them, and a value after a blank or an equals sign.
                    Read{{"--size", "540x960", "black_hole", "--services-dir=s", "--data-dir", "d"},
                         {.dataDir = "d", .servicesDir = "s", .size = QSize(540, 960), .gameName = "black_hole"}},
                    Read{{"--size=1x1", "--data-dir=a=b"}, {.dataDir = "a=b", .size = QSize(1, 1)}},
                    // The later of two values counts, as elsewhere.
                    Read{{"--data-dir", "first", "--data-dir", "second"}, {.dataDir = "second"}},
                    // After "--" nothing is an option.
                    Read{{"--", "klondike"}, {.gameName = "klondike"}}, Read{{"--", "--help"}, {.gameName = "--help"}},
                    Read{{"--", "-"}, {.gameName = "-"}},
                    // A value that begins with a dash is still the value that was asked for.
                    Read{{"--data-dir", "-d"}, {.dataDir = "-d"}},
                    // A path or a name that is not UTF-8 keeps its bytes.
                    Read{{"--data-dir", "/tmp/\xff\xfe", "Black Hole\xe9"},
                         {.dataDir = "/tmp/\xff\xfe", .gameName = "Black Hole\xe9"}}));

struct Refused {
  Arguments arguments;
  // Compared as a whole, so a message reworded in the parser has to be reworded here too.
  const char* complaint;
};

class CommandLineRefusalTest : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefusalTest, SaysWhatIsWrongInOneLine) {
  try {
    CommandLine::Parse(GetParam().arguments);
    // Reached only when Parse returns. An exception of another type passes the handler below, and
    // GoogleTest reports it as a failure.
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), GetParam().complaint);
  }
}

// "--data" is refused although "--data-dir" begins with it: a shortened name is not completed. A
// value that is absent and a value that is empty get different complaints.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineRefusalTest,
    testing::Values(Refused{{"--fast"}, "unknown option --fast; try --help"},
                    Refused{{"-x"}, "unknown option -x; try --help"},
                    Refused{{"klondike", "--data"}, "unknown option --data; try --help"},
                    Refused{{"--data-dir"}, "missing value after '--data-dir'; try --help"},
                    Refused{{"--help=yes"}, "unexpected value after '--help'; try --help"},
                    Refused{{"--data-dir", ""}, "--data-dir needs a value"},
                    Refused{{"--services-dir="}, "--services-dir needs a value"},
                    Refused{{"black", "hole"}, "one game at a time; write the blanks in its name as underscores"},
                    Refused{{"--size", ""}, "--size needs a value"},
                    Refused{{"--size", "540"}, "--size takes a width and a height such as 1280x800, not '540'"}));

TEST(CommandLineTest, RefusesEverySizeThatIsNotOne) {
  // In turn: no height, no width, a zero, a negative number, a third number, a trailing newline, a
  // width too large for 32 bits, and a width one above the limit.
  for (const char* size : {"540x", "x960", "0x960", "-5x960", "540x960x2", "540x960\n", "99999999999x960", "16385x1"}) {
    EXPECT_THROW(CommandLine::Parse(Arguments{"--size", size}), std::invalid_argument) << size;
  }
  // The limit itself is allowed, for both sides at once.
  EXPECT_EQ(CommandLine::Parse(Arguments{"--size", "16384x16384"}).size, QSize(16384, 16384));
}

TEST(CommandLineTest, UsageNamesEveryOptionInLinesThatFitATerminal) {
  const std::string usage = CommandLine::Usage();
  EXPECT_TRUE(usage.starts_with("Usage: baize [options] [game]\n")) << usage;
  // Walks the parser's own table, so an option added there without a usage text fails here.
  for (const CommandLineOption& option : CommandLine::OPTIONS) {
    EXPECT_THAT(usage, testing::HasSubstr("--" + std::string(option.name))) << option.name;
  }
  EXPECT_THAT(usage, testing::HasSubstr("\n  -h, --help  "));
  // The six spaces fill the place of "  -h, ", so that long names line up whether or not they have
  // a short form.
  EXPECT_THAT(usage, testing::HasSubstr("\n      --size WxH  "));
  // Measures each line without its newline: "ab\ncd\n" gives 2 - 0 and 5 - 3. Text after the last
  // newline would go unmeasured, but the check below the loop leaves none.
  for (size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  }
  EXPECT_TRUE(usage.ends_with(".\n"));
}

}  // namespace
}  // namespace baize
