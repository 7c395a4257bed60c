// Folders and files that hold the player's data, tokens and password digests, and so are for the player's eyes alone.
#pragma once

#include <filesystem>

namespace baize {

// Makes the folder, and those above it that are missing, or takes away the rights of others on one that exists.
// Throws when it cannot be made.
void MakePrivateFolder(const std::filesystem::path& folder);
// Makes an empty file that only the player may read, or takes away the rights of others on the file and on the files
// that SQLite keeps beside it, where they exist. SQLite gives those it makes later the rights of the file.
void MakePrivateFile(const std::filesystem::path& file);

}  // namespace baize
