/*
 * Seeds a ring of twelve foundations and deals the other 40 cards to eight columns, from which the
 * ring is built up in suit. The starting cards are chosen so that the pack runs out just as the
 * hours come right, and no pile has to check its own hour. The ring must be filled before the deck
 * is made, because the deck leaves out the cards found there.
 */
#include "games/common/figures.h"
#include "games/common/game.h"
#include "games/common/laid_out_deals.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Grand Clock: build on twelve cards in a ring until each shows its hour.
class GrandClock final : public CardGame {
  static constexpr PileGroup CLOCK{0, 11};
  static constexpr PileGroup WORKING{12, 19};
  static constexpr std::array START_SUITS{Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB};
  static constexpr std::array helpText{help_objective,       help_obj_grand_clock, help_rules,
                                       help_fnd_grand_clock, help_gen_wrap_king,   help_ws_any_desc,
                                       help_ws_single_move,  help_gen_wrap_ace};

  // From one o'clock to twelve, about the middle of the dial.
  static Places Hours() {
    return {{100, -191}, {184, -110}, {215, 0},  {184, 110},   {100, 191},   {0, 220},
            {-100, 191}, {-184, 110}, {-215, 0}, {-184, -110}, {-100, -191}, {0, -220}};
  }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 703, .landscape = 875}), ByShape({.portrait = 854, .landscape = 612}));
    gameHelpText = helpText;
    AddPiles(
        PlacedFrom(ByShape<Place>({.portrait = {316, 232}, .landscape = {BySide({.left = 571, .right = 227}), 260}}),
                   Hours()),
        Slot::FOUNDATION, ONE_SPOT,
        Foundation(Drop::ANY, DropEmpty::NONE).AlwaysFinished().DropIf(Builds(UP_IN_SUIT_WRAPPED)));
    AddHelpLabel(help_lbl_clock, CLOCK[2], CLOCK[8]);
    AddPiles(ByShape<Places>({.portrait = Row{.count = 8, .x = 15, .y = 560, .pitch = 86},
                              .landscape = Grid{.count = 8,
                                                .columns = 4,
                                                .x = BySide({.left = 6, .right = 537}),
                                                .y = 12,
                                                .pitchX = 86,
                                                .pitchY = 300}}),
             Slot::OUTLINE, South(6),
             BuildRuns(Take::SINGLE, Drop::ANY, DropEmpty::ANY).DropIf(Builds(DOWN_ANY_SUIT_WRAPPED)),
             help_lbl_working_stacks);
  }

  void AddItemContents() override {
    // Two to King clockwise, from five o'clock.
    for (int i = 0; i < CLOCK.Count(); ++i) {
      // Offset 4, five o'clock, gives (4 + 8) % 12 = 0 and so a Two; offset 3 gives 11 and a King;
      // offset 0 gives 8 and a Ten.
      Stack(CLOCK[i]).Add({START_SUITS[i % START_SUITS.size()], TWO + (i + 8) % CLOCK.Count()});
    }
    // The test picks out cards already on the ring. The 40 that remain fill eight columns of five
    // exactly.
    Pile deck = MakePacksByRank(
        1, [this](Card card, int /*pack*/) { return std::ranges::count(Stacks(CLOCK), card, &Pile::TopCard) > 0; });
    DealEach(deck, Stacks(WORKING), {.up = 5});
  }
};

}  // namespace

BAIZE_GAME(GrandClock)

}  // namespace baize::games
