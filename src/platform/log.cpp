#include "platform/log.h"

#include <algorithm>
#include <iostream>

namespace baize {
namespace {

// The length of the UTF-8 character that the text begins with, if it is one and no control character.
size_t PrintableLength(std::string_view text) {
  const auto byte = [&text](size_t at) -> unsigned {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
  };
  const auto follows = [&byte](size_t at, unsigned low = 0x80, unsigned high = 0xbf) {
    return byte(at) >= low && byte(at) <= high;
  };
  const unsigned first = byte(0);
  if (first >= 0x20 && first < 0x7f) return 1;
  // Two bytes from U+00A0 on: U+0080 to U+009F are controls too.
  if (first == 0xc2) return follows(1, 0xa0) ? 2 : 0;
  if (first > 0xc2 && first <= 0xdf) return follows(1) ? 2 : 0;
  // Neither too long a form nor a surrogate.
  if (first == 0xe0) return follows(1, 0xa0) && follows(2) ? 3 : 0;
  if (first == 0xed) return follows(1, 0x80, 0x9f) && follows(2) ? 3 : 0;
  if (first > 0xe0 && first <= 0xef) return follows(1) && follows(2) ? 3 : 0;
  if (first == 0xf0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
  if (first > 0xf0 && first < 0xf4) return follows(1) && follows(2) && follows(3) ? 4 : 0;
  if (first == 0xf4) return follows(1, 0x80, 0x8f) && follows(2) && follows(3) ? 4 : 0;
  return 0;
}

}  // namespace

void Log(std::string_view line) { std::cerr << Printable(line) << '\n'; }

std::string Printable(std::string_view text) {
  constexpr std::string_view HEX = "0123456789abcdef";
  std::string shown;
  while (!text.empty()) {
    const size_t length = PrintableLength(text);
    if (text.front() == '\\') {
      shown += "\\\\";
    } else if (length > 0) {
      shown += text.substr(0, length);
    } else if (text.front() == '\n') {
      shown += "\\n";
    } else if (text.front() == '\t') {
      shown += "\\t";
    } else {
      const auto byte = static_cast<unsigned char>(text.front());
      shown += {'\\', 'x', HEX[byte >> 4], HEX[byte & 0xf]};
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return shown;
}

}  // namespace baize
