// FreeCell: every card lies open on eight piles, and four cells give the room to sort them.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

// The rules of the FreeCell games that are built in suit.
inline constexpr std::array SUIT_FREECELL_HELP{
    help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_suit_desc,
    help_ws_single_move, help_gen_empty_any_card,     help_cell_any_one, help_cell_shortcut,   help_cell_shortcut_2};

class FreecellGame : public CardGame {
 protected:
  // Adds the move limit to the rules of the working piles.
  void AddFreecellBoard(RuleSettings working);
  void AddItemContents() override;
};

}  // namespace baize::games
