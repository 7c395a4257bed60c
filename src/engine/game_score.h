// The score, by one rule for every game: points for placed cards, capped penalties for redeals and undos, and at the
// end bonuses that grow with the game's difficulty. Its counters are stored, so a resumed game keeps its score.
#pragma once

#include <cstdint>

#include "engine/game_factory.h"
#include "engine/pile_group.h"

namespace baize {

class GameScore {
 public:
  // Reads the stored counters. Until then nothing is written, so building a board cannot disturb them.
  void Init(GameFactory::WR gameWinRate);
  void StartGame(PileRange stacks);
  void UpdateScore(PileRange stacks);
  void AddUndo();

  int GetMoveScore() const;
  int GetDealScore() const;
  int GetUndoScore() const;
  int GetFinishBonus() const;
  // The time is in milliseconds, and negative when the game has no clock.
  int GetTimeBonus(int64_t gameTime) const;
  int GetTotalScore(bool finished, int64_t gameTime) const;

 private:
  void Save() const;
  int Weighted(int bonus) const;

  bool initCalled = false;
  GameFactory::WR winRate = GameFactory::WR::Unk;
  int startCards = PACK_SIZE;
  int startPlaced = 0;
  int placedCards = 0;
  int dealCount = 0;
  int undoCount = 0;
};

}  // namespace baize
