// The list of all games.
#pragma once

namespace baize {

// Hands the list to GameFactory. To be called before any game is looked up.
void InstallCatalogue();

}  // namespace baize
