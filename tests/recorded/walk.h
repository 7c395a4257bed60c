// A fixed walk through one game by the replay tool's commands: a deal, then a few hundred steps that each pick, by a
// generator seeded from the game's key, a listed move to drag (mostly one that gets on), a pile or a card to tap, two
// cards to pair, the stock to tap, a drag that may be refused, undo, redo, a wait, a resume, a restart or the
// completer. Now and then it empties one pile, lists the moves and rebuilds the game from its saved position, so that
// what an empty pile takes is tried on every kind of pile. The transcript holds every command and, among them, the
// answers to `moves` and to `show` (where a game ends, and at the end of the walk); piping the commands into
// baize-replay gives back the same answers. The walk also lists the moves unrecorded at every step, to choose among
// them, so a change to what a game allows changes the commands that follow.
#pragma once

#include <string>

namespace baize {

std::string WalkTranscript(const std::string& game);

// The transcript's file name: the key in lower case, with each run of other characters than letters and digits as '_'.
std::string WalkFileName(const std::string& game);

}  // namespace baize
