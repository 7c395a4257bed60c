#include "games/common/bases/memory_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Small Memory: find the pairs among twenty cards, with fifteen lives.
class SmallMemory final : public MemoryGame {
 public:
  SmallMemory() : MemoryGame({.columns = 5, .rows = 4, .suit = Suit::HEART, .startLife = 15}) {}
};

}  // namespace

BAIZE_GAME(SmallMemory)

}  // namespace baize::games
