// A game dealt only to be asked about its rules, apart from the game in play. For as long as it lives the class-wide
// game record is a preview record of its own, with its own name and generator, so that whatever the game's code reads
// or writes while it is dealt and probed stays with it: nothing is stored, its stage shows and plays nothing, and the
// record of the game in play, which no game code sees meanwhile, is whole again when it dies. It is laid out as the
// player's options say, and changes none of them. Several may live at once, each one dying before those made before it,
// as locals of one scope do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/card_game.h"
#include "engine/game_state.h"

namespace baize {

class ApartGame {
 public:
  // Throws what the game's deal throws.
  ApartGame(const std::string& gameName, uint64_t seed);
  ApartGame(const ApartGame&) = delete;
  ApartGame& operator=(const ApartGame&) = delete;

  CardGame& Game() const { return *game; }

 private:
  const GameState::Keeper gameInPlay;
  GameStage stage;
  std::unique_ptr<CardGame> game;
};

}  // namespace baize
