/*
 * The stock feeds a waste that shows one card, and from there the cards are parked on eight piles.
 * One condition, an empty stock and an empty waste, divides the game into two stages: until it
 * holds, the foundations refuse every card.
 */
#include "games/common/bases/holding_game.h"
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Strategy: park the whole pack on eight piles, and only then play it to the foundations.
class Strategy final : public HoldingGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_fnd_need_empty_stk,     help_ws_from_stock,
                                       help_ws_no_move,      help_stk_turn_1_only};

  static bool AllAreParked(const DropAttempt& drop) { return drop.game.Stacks({WASTE, STOCK}).AllEmpty(); }

  void AddGameItems() override {
    const int width = ByShape({.portrait = 604, .landscape = 618});
    UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    // The left offset is taken from the board's width, so the row keeps its distance from the
    // right edge in both shapes.
    AddFoundationRow(*this, FOUNDATIONS.Count(), BySide({.left = width - 338, .right = 18}),
                     Foundation().DropIf(AllAreParked));
    AddOneCardWaste({BySide({.left = 127, .right = width - 207}), 15}, East(0),
                    {BySide({.left = 41, .right = width - 121}), 6});
    AddPiles(ByShape<Row>({.portrait = {.count = 8, .x = 4, .y = 127, .pitch = 75},
                           .landscape = {.count = 8, .x = 4, .y = 117, .pitch = 77}}),
             Slot::OUTLINE, South(ByShape({.portrait = 12, .landscape = 6})), HoldingPile(WASTE),
             help_lbl_working_stacks);
    // The completer needs the same condition as the foundations, or it could try to play cards
    // before all are parked.
    SetCompleter<KlondikeCompleter>().SetReqEmpty({WASTE, STOCK});
  }

  void AddItemContents() override {
    StartWithRank(Stacks(FOUNDATIONS), ACE);
    // The Aces are already placed, so 48 cards are left to park.
    DealRest(MakeDeck(TWO, KING), Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Strategy)

}  // namespace baize::games
