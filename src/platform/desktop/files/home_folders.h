// The player's home folder and the base folders of the desktop's rules for where programs keep their data and caches.
#pragma once

#include <filesystem>

namespace baize {

struct HomeFolders {
  // `$HOME`; where it is unset, empty or not a full path, the home folder of the player's entry in the user database.
  // Throws where there is none.
  static std::filesystem::path Home();
  // `$XDG_DATA_HOME`, else `.local/share` in the home folder. As the rules say, a path in the variable that is not a
  // full one is ignored: it would lead somewhere else from each working folder.
  static std::filesystem::path Data();
  // `$XDG_CACHE_HOME`, else `.cache` in the home folder, by the same rule.
  static std::filesystem::path Cache();
};

}  // namespace baize
