// Folders and files that hold the player's data, tokens and password digests, and so are for the player's eyes alone.
// The rights of a folder or a file are changed only where the program made it, or where it is the program's own store
// file in a folder that only the player can change; never through a link, and never those of a path that is not ours.
#pragma once

#include <filesystem>

namespace baize {

// Who besides the player may change what is in a folder.
enum class FolderKeeper {
  PLAYER,        // the player owns it, and no one else may write to it
  ANOTHER_USER,  // it belongs to another user
  OTHERS_TOO,    // the player owns it, but the group or everyone may write to it
};

// Makes this one folder for the player alone, whatever the umask. False, with errno saying why, where it was not made,
// as when it exists already.
bool MakeOwnFolder(const std::filesystem::path& folder);
// Makes the folder, and those above it that are missing, each for the player alone whatever the umask; a folder that
// exists keeps its rights. Throws when it cannot be made, and when the path, or a link at it, is not a folder.
FolderKeeper MakePrivateFolder(const std::filesystem::path& folder);
// Makes an empty file that only the player may read. Where the file exists, in a folder that only the player can
// change, takes away the rights of others on it and on the files that SQLite keeps beside it; SQLite gives those it
// makes later the rights of the file. Throws when the path is not a plain file, or is a link in a folder that others
// may change, where the link may be theirs.
void MakePrivateFile(const std::filesystem::path& file);

}  // namespace baize
