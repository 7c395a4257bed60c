/*
 * Arranges eight foundations in two columns with the working piles around them, then deals one
 * card to each of the eight, which leaves 96 of the 104 for the stock.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Congress: eight piles, built in any suit, flank the foundations.
class Congress final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_obj_2pack,  help_rules,          help_fnd_ace_to_king,
      help_ws_any_desc, help_gen_empty_any_card,     help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    // The group is assigned by hand because these piles come from AddPiles; the label below reads
    // it, so it has to be set first.
    foundations = AddPiles(Grid{.count = 8, .columns = 2, .x = CongressX(), .y = 6, .pitchX = 86, .pitchY = 111},
                           RankSlot(ACE), SQUARED, OpenFoundation());
    AddHelpLabel(help_lbl_foundations, foundations[2], foundations[3]);
    AddCongressBoard(Drop::DESC_ANY);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Congress)

}  // namespace baize::games
