/*
 * Deals two packs into 24 fans of four and eight cells of one, 96 + 8 = 104 cards, and builds
 * eight foundations up or down from them. Only the top card of a fan can be played, cells hold
 * single cards, and a button reshuffles the fans up to twice. Foundations, fans and cells are
 * added in that order, which the numbers in FANS and CELLS rely on.
 */
#include "games/common/bases/building_game.h"
#include "games/common/fours.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Little Billee: clear twenty-four fans with the help of eight cells and two shuffles.
class LittleBillee final : public BuildingGame {
  static constexpr PileGroup FANS{8, 31};
  static constexpr PileGroup CELLS{32, 39};
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_little_billee,
                                       help_ws_no_move,
                                       help_gen_empty_none,
                                       help_cell_any_one,
                                       help_stk_intelligence,
                                       help_stk_collect_shuffle,
                                       help_stk_st_helena_3};

  // The foundation that the card comes from counts too.
  static bool HasNoTwinStarted(const DropAttempt& drop) {
    // Two packs hold each card twice. Once one Ace of Spades has begun a foundation, its twin
    // cannot begin another, and a lone Ace cannot be shifted to an empty foundation because it
    // matches itself.
    return !StartsAnyOf(drop.game.Stacks(EIGHT_FOUNDATIONS), drop.card);
  }

  void AddGameItems() override {
    UpdateReqSize(1100, 561);
    gameHelpText = helpText;
    // WhenEmpty limits the twin check to opening cards. Without it, a King of Spades could not
    // complete a pile built up from the Ace if the other King of Spades had begun a pile of its
    // own.
    AddUpAndDownRow(*this, 224, 83, OpenFoundation().DropIf(WhenEmpty(HasNoTwinStarted)));
    AddPiles(Grid{.count = 24, .columns = 8, .x = 12, .y = 126, .pitchX = 136, .pitchY = 108}, Slot::ABSENT, East(3),
             TopCardOnly(), help_lbl_working_stacks);
    AddPiles(Row{.count = 8, .x = 224, .y = 456, .pitch = 83}, Slot::OUTLINE, ONE_SPOT, Cell(), help_lbl_cells);
    // Only the fans are gathered, so cards in the cells stay where they are.
    AddRedealButton({BySide({.left = 12, .right = 1017}), 15}, ONE_SPOT, help_lbl_stock, REDEALS,
                    [this] { ReshuffleInFours(Stacks(FANS), MoveOrder::REVERSE); });
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(FANS), {.up = FOUR_CARDS});
    // This uses up the deck, so the cells begin full and one must be emptied before it can take
    // another card.
    DealEach(deck, Stacks(CELLS), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(LittleBillee)

}  // namespace baize::games
