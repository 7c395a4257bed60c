/*
 * Drives the game through two automatic refills: the waste from the stock, and the five lid places
 * from a pile of face-down jewels. The foundations are built from the lid, the casket, the waste
 * and three reserve piles.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Casket: every card played from the lid lets one of thirteen jewels out.
class Casket final : public BuildingGame {
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr PileGroup LID{10, 14};
  static constexpr int JEWELS = 15;
  static constexpr PileGroup CASKET{16, 23};
  static constexpr std::array helpText{
      help_objective, help_obj_all_to_foundations, help_obj_2pack,   help_rules,       help_fnd_ace_to_king,
      help_ws_casket, help_gen_empty_any_card,     help_ws_casket_2, help_res_begin_0, help_res_casket,
      help_stk_casket};

  void AddGameItems() override {
    UpdateReqSize(700, 597);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 12, .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED, Foundation(), help_lbl_foundations);
    // Clicks on the stock turn nothing, since PostAction brings out its cards.
    AddWasteAndStock(
        {.stock = {BySide({.left = 41, .right = 579}), 153}, .waste = {BySide({.left = 127, .right = 493}), 153}},
        {.turn = Click::NONE});
    const int x = BySide({.left = 270, .right = 12});
    AddPiles(PlacedFrom({x, 0}, {{0, 162}, {86, 138}, {172, 126}, {258, 138}, {344, 162}}), Slot::OUTLINE, ONE_SPOT,
             Cell());
    AddHelpLabel(help_lbl_lid, LID[1], LID[3]);
    AddStack({x + 172, 348}, Slot::ABSENT, SQUARED, RuleSettings(), help_lbl_jewels);
    AddPiles(Join({Grid{.count = 4, .columns = 2, .x = x + 43, .y = 264, .pitchX = 258, .pitchY = 111},
                   Row{.count = 4, .x = x + 43, .y = 486, .pitch = 86}}),
             Slot::OUTLINE, SQUARED, BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    AddHelpLabel(help_lbl_casket, CASKET[4], CASKET.last);
    // The reserve takes cards from the waste alone, which gives the player a way to get at the
    // next stock card.
    AddPiles(Column{.count = 3, .x = BySide({.left = 84, .right = 536}), .y = 264, .pitch = 111}, Slot::OUTLINE,
             SQUARED, BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(ComesFrom(WASTE)), help_lbl_reserve);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(LID), {.up = 1});
    DealEach(deck, Stacks(CASKET), {.up = 1});
    // Lid, casket and jewels take 5 + 8 + 13 = 26 cards, so 78 are left for the stock.
    Deal(deck, Stack(JEWELS), {.down = 13});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    // The next card comes out only when the waste is empty, so the one lying there has to be
    // played first.
    RefillSpaces(*this, WASTE, {STOCK});
    // A place on the lid is filled as long as jewels remain; after the thirteenth it stays open.
    RefillSpaces(*this, LID, {JEWELS});
  }
};

}  // namespace

BAIZE_GAME(Casket)

}  // namespace baize::games
