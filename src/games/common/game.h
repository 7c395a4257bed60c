// What every game's file includes: the engine, and the forms that recur in all families.
#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "engine/card_game.h"
#include "engine/deck.h"
#include "engine/game_state.h"
#include "engine/klondike_completer.h"
#include "engine/spider_completer.h"
#include "games/common/after_move.h"
#include "games/common/dealing.h"
#include "games/common/drop_tests.h"
#include "games/common/layout.h"
#include "games/common/pile_kinds.h"

// Ends a game's file, and gives its row in the catalogue a way to make the game.
#define BAIZE_GAME(Class) \
  std::unique_ptr<CardGame> Create##Class() { return std::make_unique<Class>(); }
