// Runs the real engine, play screen and games from lines of text, on preferences in memory and a hand-driven clock.
// docs/replay.md lists the commands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/game_controller.h"
#include "platform/headless.h"

namespace baize {

class Replay {
 public:
  struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  Replay();

  // The answer, for the commands that have one. Throws BadLine.
  std::optional<std::string> Run(std::string_view line);
  // The game on the table, for a caller that chooses its next line by what lies there. None before the first deal.
  CardGame* CurrentGame() const { return screen.Game(); }

 private:
  class Arguments;

  void SetOption(Arguments& arguments);
  void Deal(Arguments& arguments);
  void SetPile(Arguments& arguments);
  void Play(std::string_view command, Arguments& arguments);
  CardGame& Game() const;

  MemoryPreferences preferences;
  Headless headless{preferences};
  GameHost host;
  GameController screen{host};
};

}  // namespace baize
