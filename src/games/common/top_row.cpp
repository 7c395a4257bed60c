/*
 * Builds the foundations, waste and stock that line the top edge. AddTopRow adds the foundations
 * first, so two packs on an empty board give foundations 0 to 7, waste 8 and stock 9.
 */
#include "games/common/top_row.h"

namespace baize::games {
namespace {

constexpr int TOP = 6;

}  // namespace

void AddFoundationRow(Board& board, int count, int x, const RuleSettings& rules) {
  board.AddPiles(Row{.count = count, .x = x, .y = TOP, .pitch = 83}, RankSlot(ACE), SQUARED, rules,
                 help_lbl_foundations);
}

void AddWasteAndStock(Board& board, Place stock, const StockTurning& turning) {
  // On the right a fanned waste starts 27 further left than a squared one, to leave room for cards
  // that spread east towards the stock.
  const Place place = turning.fanned ? Place{stock.x + BySide({.left = 86, .right = -113}), stock.y + 9}
                                     : Place{stock.x + BySide({.left = 86, .right = -86}), stock.y};
  // The waste must be added first, because the stock's rules need its index.
  const int waste = board.AddStack(place, Slot::OUTLINE, turning.fanned ? East(2) : SQUARED, TopCardOnly());
  board.AddHelpLabel(help_lbl_stock, waste, board.AddStack(stock, turning.slot, SQUARED, Stock(turning.turn, waste)));
}

void AddTopRow(CardGame& game, int packs, const Sides<int>& foundationsX, const StockTurning& turning) {
  const int width = static_cast<int>(game.BoardSize().width);
  AddFoundationRow(game, packs * static_cast<int>(SUITS.size()), BySide(foundationsX));
  AddWasteAndStock(game, {BySide({.left = 6, .right = width - 86}), TOP}, turning);
}

}  // namespace baize::games
