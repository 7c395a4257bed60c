/*
 * Lays out a Canfield board with two redeals and deals it with the four Twos set apart from the
 * rest of the pack.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// Storehouse: Canfield built in suit, with the Twos on the foundations from the start.
class Storehouse final : public CanfieldGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules,        help_fnd_start_two,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_ws_suit_desc, help_gen_wrap_ace,
      help_ws_multi_move,     help_gen_empty_from_stk_res, help_res_begin_13, help_res_move_fnd_ws,
      help_stk_turn_1,        help_stk_redeal_twice};

  void AddGameItems() override {
    gameHelpText = helpText;
    // An empty foundation takes no card, so the game depends on the Twos that AddItemContents
    // places.
    AddFoundations(FoundationPlaces(), RoundFoundation().SetDrop(Drop::ANY, DropEmpty::NONE), RankSlot(TWO));
    AddStockAndReserve({.redeals = 2});
    AddCanfieldPiles(AddCanfieldRules(DOWN_IN_SUIT_WRAPPED));
  }

  void AddItemContents() override {
    StartWithRank(Stacks(foundations), TWO);
    // The Twos split the remaining ranks into two ranges: Three to King gives 44 cards and the
    // Aces 4, which makes 52 with the Twos already out.
    DealOut(ShuffleTogether({MakeDeck(THREE, KING), MakeDeck(ACE, ACE)}), {.eachReserve = 13, .eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Storehouse)

}  // namespace baize::games
