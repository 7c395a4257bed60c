/*
 * Compares texts without regard to case, reads assets from a folder, and moves the manual clock
 * from one due task to the next.
 */
#include "platform/headless.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace baize {

bool HeadlessDevice::SortsBefore(std::string_view first, std::string_view second) const {
  const auto folded = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::lexicographical_compare(first, second, {}, folded, folded);
}

std::optional<std::string> HeadlessDevice::ReadAsset(std::string_view path) const {
  const std::ifstream file(assetFolder / path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void Headless::Advance(Millis time) {
  const Millis end = clock.now + time;
  for (auto due = platform.loop.NextDue(); due && *due <= end; due = platform.loop.NextDue()) {
    // An overdue task must not turn the clock back. From 0, Advance(100) with tasks due at 30 and
    // 80 stops at both.
    clock.now = std::max(clock.now, *due);
    platform.loop.RunFrame();
  }
  clock.now = end;
}

}  // namespace baize
