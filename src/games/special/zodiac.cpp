/*
 * Splits a two-pack game into two phases, with the waste and stock together acting as the switch.
 * While either holds a card, the foundations stay closed and the ring only receives cards; once
 * both are empty, the ring can be played off and the foundations may open. The eight equator cells
 * take cards from the waste alone. The same pair of piles is given to the completer, so that it
 * waits for the second phase too.
 */
#include "games/common/bases/building_game.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Zodiac: work the whole stock into a ring of piles; only then do the foundations open.
class Zodiac final : public BuildingGame {
  static constexpr PileGroup UPWARD{0, 3};
  static constexpr PileGroup DOWNWARD{4, 7};
  static constexpr int WASTE = 8;
  static constexpr PileGroup TALON{8, 9};
  static constexpr PileGroup EQUATOR{10, 17};
  static constexpr PileGroup RING{18, 41};
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_bt_half_ace_to_king,
                                       help_fnd_zodiac,
                                       help_ws_zodiac,
                                       help_gen_empty_from_stk_only,
                                       help_ws_zodiac_2,
                                       help_ws_zodiac_3,
                                       help_stk_turn_1,
                                       help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(836, 549);
    gameHelpText = helpText;
    const int x = BySide({.left = 338, .right = 172});
    // Checking the lock on an empty foundation is enough: if no pile can get its first card early,
    // none can grow early either.
    AddUpAndDownFoundations(
        *this, Row{.count = 4, .x = x, .y = 330, .pitch = 83}, Row{.count = 4, .x = x, .y = 114, .pitch = 83},
        Foundation().DropIf(WhenEmpty(OpensOnceEmpty(TALON))).DropIf(NoTwinStart(EIGHT_FOUNDATIONS)));
    for (const PileGroup row : {UPWARD, DOWNWARD}) AddHelpLabel(help_lbl_foundations, row.first, row.last);
    AddWasteAndStock(
        {.stock = {BySide({.left = 129, .right = 630}), 114}, .waste = {BySide({.left = 215, .right = 544}), 114}},
        {.redeals = StockUse::WITHOUT_LIMIT});
    AddPiles(Row{.count = 8, .x = 110, .y = 222, .pitch = 77}, Slot::OUTLINE, SQUARED, Cell().DropIf(ComesFrom(WASTE)),
             help_lbl_equator);
    // The parts add up to 1 + 8 + 1 + 6 + 8 = 24 piles, and their order sets the numbers. RING[1]
    // to RING[8] are the top row and RING[16] to the last are the bottom row, which is what the
    // labels below rely on.
    AddPiles(Join({{{6, 60}},
                   Row{.count = 8, .x = 89, .y = 6, .pitch = 83},
                   {{753, 60}},
                   Grid{.count = 6, .columns = 2, .x = 6, .y = 168, .pitchX = 747, .pitchY = 108},
                   Row{.count = 8, .x = 89, .y = 438, .pitch = 83}}),
             Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::ADJ_SUIT, DropEmpty::NONE).TakeIf(TakenOnceEmpty(TALON)).DropIf(NeverFrom(RING)));
    AddHelpLabel(help_lbl_zodiac, RING[1], RING[8]);
    AddHelpLabel(help_lbl_zodiac, RING[16], RING.last);
    // Equator and ring are numbered without a gap, so one range covers both. Its 32 piles get a
    // card each from the deal, which leaves 72 of the 104.
    working = {EQUATOR.first, RING.last};
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND).SetReqEmpty(TALON);
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Zodiac)

}  // namespace baize::games
