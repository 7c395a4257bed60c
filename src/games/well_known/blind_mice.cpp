/*
 * Lays ten Scorpion columns and two reserve spots, and deals the whole pack across them without a
 * stock. The open columns, the partly hidden ones and the reserve are neighbouring number ranges,
 * so the columns must be added before the reserve.
 */
#include "games/common/bases/scorpion_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Three Blind Mice: Scorpion on ten piles, three of them with hidden cards, and two cards in reserve.
class BlindMice final : public ScorpionGame {
  static constexpr PileGroup OPEN_PILES{0, 6};
  static constexpr PileGroup MICE{7, 9};
  static constexpr PileGroup RESERVE{10, 11};
  static constexpr std::array helpText{
      help_objective,          help_obj_scorpion, help_rules,       help_ws_suit_desc, help_ws_multi_move_any,
      help_gen_empty_king_seq, help_res_begin_1s, help_res_move_ws, help_hint,         help_hint_long_stacks};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 776, .landscape = 874}), ByShape({.portrait = 709, .landscape = 588}));
    gameHelpText = helpText;
    // The last column's index is 9, so adding one gives the count of ten.
    AddScorpionPiles(MICE.last + 1, 77, DropEmpty::KING);
    AddPiles(ByShape<Places>(
                 {.portrait = Row{.count = 2, .x = 311, .y = 6, .pitch = 83},
                  .landscape = Column{.count = 2, .x = BySide({.left = 6, .right = 797}), .y = 108, .pitch = 108}}),
             Slot::ABSENT, ONE_SPOT, TopCardOnly(), help_lbl_reserve);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(OPEN_PILES), {.up = 5});
    DealEach(deck, Stacks(MICE), {.down = 3, .up = 2});
    // The deal comes out even: 7 * 5 + 3 * 5 + 2 = 52.
    DealEach(deck, Stacks(RESERVE), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(BlindMice)

}  // namespace baize::games
