// What the program did when it was last recorded, kept under tests/recordings/ and compared with what it does now.
// With BAIZE_RECORD=1 in the environment the tests write what they find instead (scripts/record does so).
#pragma once

#include <filesystem>
#include <string>

namespace baize {

inline const std::filesystem::path RECORDED = std::filesystem::path(BAIZE_SOURCE_DIR) / "tests/recordings";

bool Recording();

std::string ReadFile(const std::filesystem::path& path);

// In a test, fails unless the file holds the text, and shows where they part; while recording, writes the text.
void ExpectRecorded(const std::filesystem::path& path, const std::string& text);

}  // namespace baize
