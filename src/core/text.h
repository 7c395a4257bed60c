// Taking apart and putting together the plain texts in which records are stored.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baize {

// Keeps empty parts, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator);
// What stands before and after the first separator; none without one.
std::optional<std::pair<std::string_view, std::string_view>> SplitOnce(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Ignores the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view first, std::string_view second);

// None unless the whole text, blanks around it aside, is a decimal number that fits the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace baize
