/*
 * Lays out four foundations, nine working piles and a reserve, and deals one whole pack face up.
 * The reserve starts with eight cards and may grow to a fixed limit. Its index follows from being
 * added last.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Needle: open piles, moved a card at a time, with one reserve on which any card may be parked.
class Needle final : public CardGame {
  static constexpr PileGroup WORKING{4, 12};
  static constexpr int RESERVE = 13;
  static constexpr int RESERVE_LIMIT = 18;
  // One entry for each pile in WORKING, which the deal reads side by side. They add up to 44, and
  // the reserve's eight make 52; the middle pile starts empty.
  static constexpr std::array PILE_SIZES{8, 8, 4, 2, 0, 2, 4, 8, 8};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,       help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_res_begin_8, help_res_needle};

  void AddGameItems() override {
    UpdateReqSize(747, ByShape({.portrait = 609, .landscape = 513}));
    gameHelpText = helpText;
    AddFoundationRow(*this, 4, BySide({.left = 409, .right = 6}));
    AddPiles(Row{.count = 9, .x = 6, .y = 123, .pitch = 83}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 9})), BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY),
             help_lbl_working_stacks);
    // The spread is one less than the limit because the first card needs no offset. With eight
    // cards dealt, ten more can be parked before HoldsAtMost refuses a drop.
    AddStack({BySide({.left = 6, .right = 381}), 15}, Slot::ABSENT, East(RESERVE_LIMIT - 1),
             BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(HoldsAtMost(RESERVE_LIMIT)), help_lbl_reserve);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    for (int i = 0; i < WORKING.Count(); ++i) Deal(deck, Stack(WORKING[i]), {.up = PILE_SIZES[i]});
    Deal(deck, Stack(RESERVE), {.up = 8});
  }
};

}  // namespace

BAIZE_GAME(Needle)

}  // namespace baize::games
