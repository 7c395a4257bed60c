/*
 * Lays out the Canfield board with foundations that start at the Ace and allows one redeal;
 * AddGameItems has to create the piles before AddItemContents can deal to them.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// Acme: Canfield from the Aces, built in suit one card at a time.
class Acme final : public CanfieldGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_suit_desc,
      help_ws_single_move, help_gen_empty_from_stk_res, help_res_begin_13, help_res_move_fnd_ws, help_stk_turn_1,
      help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFoundations(FoundationPlaces(), Foundation());
    AddStockAndReserve({.redeals = 1});
    // DropEmpty::ANY alone would let a card from another pile fill a space; the added condition
    // narrows that.
    AddCanfieldPiles(BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY).DropIf(FillsFromWasteOrReserve()));
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    // The Aces already lie on the foundations, so this pack starts at the Two; a full one would
    // bring each Ace in twice.
    DealOut(MakeDeck(TWO, KING), {.eachReserve = 13, .eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Acme)

}  // namespace baize::games
