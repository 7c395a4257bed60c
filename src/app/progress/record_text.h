// The form that every stored record of progress shares: lines of "name:value", where a value may be a list "a;b" or a
// list of properties "a=1;b=2".
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"

namespace baize {

inline constexpr char PACK_LINE_DELIM = '\n';
inline constexpr char PACK_INFO_DELIM = ':';
inline constexpr char PACK_DATA_DELIM = ';';
inline constexpr char PACK_PROP_DELIM = '=';

using NamedValues = std::vector<std::pair<std::string_view, std::string_view>>;

// Items that have no name are left out.
inline NamedValues SplitNamed(std::string_view text, char betweenItems, char afterName) {
  NamedValues values;
  for (const std::string_view item : Split(text, betweenItems)) {
    if (const auto named = SplitOnce(item, afterName)) values.push_back(*named);
  }
  return values;
}

inline NamedValues RecordLines(std::string_view text) { return SplitNamed(text, PACK_LINE_DELIM, PACK_INFO_DELIM); }
inline NamedValues RecordProperties(std::string_view line) {
  return SplitNamed(line, PACK_DATA_DELIM, PACK_PROP_DELIM);
}

}  // namespace baize
