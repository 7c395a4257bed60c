// The boards that one-pack games share in which every card is dealt to the table and there is no stock to play from.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class OpenLayoutGame : public BuildingGame {
 protected:
  // Thirteen short columns in two rows.
  void AddBakersBoard(const RuleSettings& rules);
  // Eight columns.
  void AddCastleBoard(const RuleSettings& rules);

  // Ten columns with the room of so many cards each, under foundations that the game has added at OverTenColumns.
  void AddTenColumns(Shapes<int> depth, const RuleSettings& rules);
  static Places OverTenColumns();
  // Six cards to the outer columns and five to the others.
  void DealFortress();
  void DealStaircase();
  // Of the staircase's columns, counted from 0.
  static int StairHeight(int column);

  // Nine columns, and a row of overlapping reserve cards beside the foundations. The columns are not labelled.
  void AddKingAlbertBoard(int reserveCards);
};

}  // namespace baize::games
