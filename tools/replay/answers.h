// The replay tool's three answers, each one line of JSON.
#pragma once

#include <string>

#include "engine/card_game.h"

namespace baize {

std::string GamesAnswer();
std::string MovesAnswer(CardGame& game);
std::string ShowAnswer(CardGame& game, const std::string& toast);

}  // namespace baize
