// The piles that most games over a waste have along their top edge, each group with its help label.
#pragma once

#include "engine/card_game.h"
#include "games/common/layout.h"
#include "games/common/pile_kinds.h"

namespace baize::games {

// How a stock is turned onto its waste.
struct StockTurning {
  Click turn = Click::DEAL1;
  Slot slot = Slot::STOCK;
  bool fanned = false;  // the waste shows its top three cards
};

// Foundations that start with an Ace, side by side from x.
void AddFoundationRow(Board& board, int count, int x, const RuleSettings& rules = OpenFoundation());

// A waste and then its stock. The waste lies beside the stock, towards the middle of the board.
void AddWasteAndStock(Board& board, Place stock, const StockTurning& turning = {});

// Four foundations for each pack, then a waste and a stock in the corner of the board, whose size must be known.
void AddTopRow(CardGame& game, int packs, const Sides<int>& foundationsX, const StockTurning& turning = {});

}  // namespace baize::games
