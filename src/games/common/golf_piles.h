// The piles of the games in which a card is played onto one a rank above or below it, King and Ace being neighbours.
#pragma once

#include "engine/board.h"
#include "games/common/layout.h"

namespace baize::games {

inline constexpr std::array GOLF_HELP{help_objective,   help_obj_all_to_stock, help_rules,          help_stk_turn_1,
                                      help_stk_any_adj, help_gen_wrap_value,   help_stk_redeal_none};

// Takes one such card at a time, counts as a foundation, and never stands in the way of a win.
RuleSettings GolfTarget(DropEmpty onEmpty = DropEmpty::NONE);

// A waste and then the stock that is turned onto it once. The stock's side says which of the two places is whose.
void AddGolfWasteAndStock(Board& board, const Sides<int>& x, int y, PileRules wasteRules);

}  // namespace baize::games
