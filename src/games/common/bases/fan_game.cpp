#include "games/common/bases/fan_game.h"

namespace baize::games {

void FanGame::AddFans(int count, int columns, Slot slot, const RuleSettings& rules) {
  AddWorkingPiles(Grid{.count = count, .columns = columns, .x = 12, .y = 126, .pitchX = 148, .pitchY = 108}, East(4),
                  rules, slot);
}

void FanGame::AddShuffleButton(int rightX, Spread spread, HelpKey label, int redeals) {
  AddRedealButton({BySide({.left = 41, .right = rightX}), 6}, spread, label, redeals, [this] { Reshuffle(); });
}

// A stock that holds cards is shuffled in, and gets back what the fans have no room for.
void FanGame::Reshuffle() {
  Pile heap;
  GatherWorkingPiles(heap);
  Stack(stock).MoveAll(heap, MoveOrder::REVERSE, Face::UP);
  heap.Shuffle();
  RedealWorkingPiles(heap, FAN_SIZE);
  heap.MoveAll(Stack(stock), MoveOrder::REVERSE, Face::DOWN);
}

}  // namespace baize::games
