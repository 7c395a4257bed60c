/*
 * Lays out four foundations, a waste and stock, and ten working piles, then deals one pack. The
 * order of the calls gives the indexes: foundations 0 to 3, waste 4, stock 5, working piles from
 * 6.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Westcliff: Klondike on ten short piles, with no redeal.
class Westcliff final : public CardGame {
  static constexpr int STOCK = 5;
  static constexpr PileGroup WORKING{6, 15};
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_any_seq,      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(776, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    AddFoundationRow(*this, 4, BySide({.left = 355, .right = 101}));
    AddWasteAndStock(*this, {BySide({.left = 41, .right = 655}), 6});
    AddPiles(Row{.count = 10, .x = 6, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 6})), KlondikePiles(DropEmpty::ANY));
    // The label spans the first seven of the ten piles.
    AddHelpLabel(help_lbl_working_stacks, WORKING.first, WORKING[6]);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Each pile gets two hidden cards and an open one, 30 cards in all, which leaves 22 for the
    // stock.
    DealEach(deck, Stacks(WORKING), {.down = 2, .up = 1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Westcliff)

}  // namespace baize::games
