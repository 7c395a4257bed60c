// The memory games: turn two cards at a time. A pair leaves the table; any other two turn back and cost a life.
// The lives are no part of a position but a preference of their own, so neither a restart nor a resume gives them back.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class MemoryGame : public CardGame {
 protected:
  struct Table {
    int columns;
    int rows;
    Suit suit;
    int startLife;
  };

  explicit MemoryGame(const Table& table) : table(table) {}

  void AddGameItems() override;
  void AddItemContents() override;
  // Ace to Ten of the table's suit, as often as the spaces need.
  std::optional<PartPacks> CardsInPlay() const override {
    return PartPacks{.copies = table.columns * table.rows / TEN, .suits = 1, .toRank = TEN};
  }
  void DelayedAction() override { ClearShowCards(); }

 private:
  struct WorkingRules;

  ClickResult TurnCard(Pile& space);
  void SetLife(int newLife);
  void ShowLife();
  void ClearShowCards();

  Table table;
  int life = 0;
};

}  // namespace baize::games
