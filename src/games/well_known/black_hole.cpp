/*
 * Arranges seventeen small fans around a central hole and deals the whole pack, so there is no
 * stock. Only the top card of a fan can move, and the hole counts as finished when it holds the
 * full pack.
 */
#include "games/common/game.h"
#include "games/common/golf_piles.h"

namespace baize::games {
namespace {

// Black Hole: play seventeen fans into the hole in their midst, a rank up or down each time.
class BlackHole final : public CardGame {
  static constexpr PileGroup FANS{0, 16};
  static constexpr int HOLE = 17;
  static constexpr std::array helpText{help_objective, help_obj_blackhole, help_rules, help_fnd_blackhole,
                                       help_gen_wrap_value};

  void AddGameItems() override {
    UpdateReqSize(568, 523);
    gameHelpText = helpText;
    // The rows hold 3 + 4 + 2 + 2 + 4 + 2 = 17 fans. The middle row is split in two to leave a gap
    // for the hole at x = 248.
    AddPiles(
        Join({Row{.count = 3, .x = 118, .y = 6, .pitch = 112}, Row{.count = 4, .x = 62, .y = 108, .pitch = 112},
              Row{.count = 2, .x = 6, .y = 210, .pitch = 112}, Row{.count = 2, .x = 342, .y = 210, .pitch = 112},
              Row{.count = 4, .x = 62, .y = 312, .pitch = 112}, Row{.count = 2, .x = 155, .y = 414, .pitch = 149}}),
        Slot::ABSENT, East(2), TopCardOnly());
    AddStack({248, 210}, Slot::FOUNDATION, ONE_SPOT, GolfTarget().SetFinishNum(PACK_SIZE), help_lbl_black_hole);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(FANS), {.up = 3});
    // The fans have used 17 * 3 = 51 cards, so exactly one is left to start the hole.
    deck.MoveTop(Stack(HOLE));
  }
};

}  // namespace

BAIZE_GAME(BlackHole)

}  // namespace baize::games
