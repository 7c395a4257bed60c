/*
 * Small text helpers; Split and Trim return views into the caller's text, which must outlive them.
 */
#include "core/text.h"

#include <algorithm>

namespace baize {

// "a:b:" gives "a", "b" and an empty last part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (const auto halves = SplitOnce(text, separator)) {
    parts.push_back(halves->first);
    text = halves->second;
  }
  parts.push_back(text);
  return parts;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitOnce(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + 1)};
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\n\v\f\r";
  // In a text of blanks alone the search gives npos, which min cuts to the text's size. Below,
  // npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so a replacement that contains `from` is not replaced again.
  // `from` must not be empty, or the search would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
  const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  return std::ranges::equal(first, second, {}, lower, lower);
}

}  // namespace baize
