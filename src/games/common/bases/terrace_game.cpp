#include "games/common/bases/terrace_game.h"

namespace baize::games {

void TerraceGame::AddTerraceBoard(StockUse use, int reserveX) {
  // Until the first foundation is started, which any card may do, the others wait.
  const auto hasStartRank = [this](const DropAttempt& drop) {
    const Card start = Stack(foundations.first).BottomCard();
    return start ? drop.card.value == start.value : drop.target.index == foundations.first;
  };
  UpdateReqSize(854, 517);
  AddStartRankFoundations(
      Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83},
      RoundFoundation({Direction::UP, Suits::ALT_COLOR, Wrap::YES}).DropIf(WhenEmpty(hasStartRank)));
  AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 768}), 6}), use);
  AddReserve({{reserveX, 127}}, Slot::OUTLINE, South(9));
  refillsSpaces = true;
  SetCompleter<KlondikeCompleter>();
}

}  // namespace baize::games
