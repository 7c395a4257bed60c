#include "games/common/bases/memory_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Memory: find the pairs among forty cards, with thirty lives.
class MemorySol final : public MemoryGame {
 public:
  MemorySol() : MemoryGame({.columns = 8, .rows = 5, .suit = Suit::SPADE, .startLife = 30}) {}
};

}  // namespace

BAIZE_GAME(MemorySol)

}  // namespace baize::games
