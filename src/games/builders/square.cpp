/*
 * Sets the foundation and working rules for a board that AddLimitedBoard lays out, then deals one
 * card to each working pile.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Square: Courtyard with foundations that run from the Twos round to the Aces.
class Square final : public ThievesGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_start_two,
                                       help_fnd_then_suit_asc,
                                       help_gen_wrap_king,
                                       help_ws_suit_desc,
                                       help_gen_wrap_ace,
                                       help_ws_multi_move,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    // An empty foundation accepts only a Two, and its suit then climbs past the King, so the Ace
    // is the last card. The working piles wrap the other way: a King may go on the Ace of its
    // suit.
    AddLimitedBoard({.foundation = RoundFoundation().SetTake(Take::SINGLE).DropIf(StartsWith(TWO)),
                     .foundationSlot = RankSlot(TWO),
                     .working = AddRules<OpenPileRules>(RunsInOrder(DOWN_IN_SUIT_WRAPPED, DropEmpty::NONE))});
    // DropEmpty::NONE bars the player from spaces, so they would stay empty without this refill.
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeMergedPacks(), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Square)

}  // namespace baize::games
