#include "platform/log.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace baize {
namespace {

TEST(PrintableTest, WritesOutWhatATerminalWouldActOn) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"Black Hole", "Black Hole"},
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"a\nb\tc\rd\x7f", "a\\nb\\tc\\x0dd\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {std::string_view("nul\0end", 7), "nul\\x00end"},
      // Letters of other scripts stay as they are; the controls of the second set, and bytes that make no UTF-8, not.
      {"Café, карты, 牌, 🂡", "Café, карты, 牌, 🂡"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},
      {"\x9b"
       "2J",
       "\\x9b2J"},
      {"\xff\xc3", "\\xff\\xc3"},
      // Too long a form of a blank, and a surrogate.
      {"\xc0\xa0", "\\xc0\\xa0"},
      {"\xe0\x80\xa0", "\\xe0\\x80\\xa0"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << shown;
}

}  // namespace
}  // namespace baize
