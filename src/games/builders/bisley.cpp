/*
 * Starts the foundations with the four Aces and deals the other 48 cards to thirteen columns, with
 * no stock. Four more piles start empty and build from the King down.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Bisley: thirteen columns built either way in suit, and four piles on which cards wait in order from the King down.
class Bisley final : public BuildingGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_res_king_to_ace,        help_res_move_fnd_ws,
                                       help_ws_suit_adj,     help_ws_single_move,         help_gen_empty_any_card};

  void AddGameItems() override {
    UpdateReqSize(1007, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 581, .right = 107}), .y = 6, .pitch = 83}, Foundation());
    // These piles follow building rules rather than foundation rules, so their top card can still
    // move on. They stand on the side that the foundations leave free.
    AddPiles(Row{.count = 4, .x = BySide({.left = 107, .right = 581}), .y = 6, .pitch = 83}, Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::DESC_SUIT, DropEmpty::KING), help_lbl_reserve);
    // Either neighbour fits: a Seven takes the Six or the Eight of its suit.
    AddWorkingPiles(Row{.count = 13, .x = 6, .y = 126, .pitch = 77}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildSingly(Drop::ADJ_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), ACE, {Suit::HEART, Suit::CLUB, Suit::DIAMOND, Suit::SPADE});
    Pile deck = MakeDeck(TWO, KING);
    // Four columns of three and nine of four use 12 + 36 = 48 cards, the whole pack without its
    // Aces.
    DealEach(deck, Stacks({working.first, working[3]}), {.up = 3});
    DealEach(deck, Stacks({working[4], working.last}), {.up = 4});
  }
};

}  // namespace

BAIZE_GAME(Bisley)

}  // namespace baize::games
