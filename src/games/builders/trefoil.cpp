/*
 * Lays out sixteen fans, starts each foundation with an Ace and deals the rest of the pack, with a
 * button for a limited number of reshuffles.
 */
#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// Trefoil: sixteen fans built in suit, with the Aces dealt to the foundations and three shuffles.
class Trefoil final : public FanGame {
  static constexpr int REDEALS = 3;
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,         help_fnd_ace_to_king,     help_ws_suit_desc,
      help_ws_single_move, help_gen_empty_none,         help_stk_st_helena, help_stk_collect_shuffle, help_stk_trefoil};

  void AddGameItems() override {
    UpdateReqSize(604, 558);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 225, .right = 59}), .y = 6, .pitch = 83}, Foundation());
    AddShuffleButton(483, SQUARED, help_lbl_redeal, REDEALS);
    AddFans(16, 4, Slot::ABSENT, BuildSingly(Drop::DESC_SUIT, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // The list decides which foundation gets which suit, from the first to the last.
    StartWithSuits(Stacks(foundations), ACE, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    // Without the Aces the pack has 48 cards, exactly sixteen fans of three. A full pack here
    // would bring each Ace in twice.
    DealOut(MakeDeck(TWO, KING), {.eachWorking = FAN_SIZE});
  }
};

}  // namespace

BAIZE_GAME(Trefoil)

}  // namespace baize::games
