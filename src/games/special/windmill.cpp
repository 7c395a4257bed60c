/*
 * Plays two packs onto a central pile that builds down and four piles around it that build up,
 * helped by eight cells and a single pass through the stock. One King of hearts is placed in the
 * centre and left out of the deck, and the cells start empty. The pile constants follow the order
 * of adding: hub, blades, arms, then waste and stock.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/laid_out_deals.h"

namespace baize::games {
namespace {

// Windmill: the hub builds down four times round, and the four blades build up, all in any suit.
class Windmill final : public BuildingGame {
  static constexpr int HUB = 0;
  static constexpr PileGroup BLADES{1, 4};
  static constexpr PileGroup ARMS{5, 12};
  static constexpr Card HUB_KING{Suit::HEART, KING};
  static constexpr std::array helpText{help_objective,    help_obj_windmill, help_obj_2pack,
                                       help_rules,        help_fnd_windmill, help_fnd_windmill_2,
                                       help_cell_any_one, help_stk_turn_1,   help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 424, .landscape = 606}), ByShape({.portrait = 667, .landscape = 559}));
    gameHelpText = helpText;
    const int x = ShiftForWideStock(182);
    // An Ace is followed by another King, so only the limit ends this pile: 52 cards are four
    // rounds of 13. The blades take the other 4 * 13 cards.
    AddStack({x + 172, 222}, RankSlot(KING), SQUARED,
             Foundation(Drop::ANY, DropEmpty::KING)
                 .SetFinishNum(PACK_SIZE)
                 .DropIf(HoldsAtMost(PACK_SIZE))
                 .DropIf(Builds(DOWN_ANY_SUIT_WRAPPED)),
             help_lbl_hub);
    AddPiles(Grid{.count = 4, .columns = 2, .x = x + 89, .y = 114, .pitchX = 166, .pitchY = 216}, RankSlot(ACE),
             SQUARED, Foundation(Drop::ASC_ANY));
    LabelEach(*this, help_lbl_blade, {BLADES[0], BLADES[1], BLADES[2], BLADES[3]});
    // The first four positions form the horizontal arms from left to right, and the last four the
    // vertical ones from top to bottom. The labels below depend on this: ARMS[0] and ARMS[3] are
    // the outer ends of the horizontal line.
    AddPiles(
        PlacedFrom({x, 0}, {{6, 222}, {89, 222}, {255, 222}, {338, 222}, {172, 6}, {172, 114}, {172, 330}, {172, 438}}),
        Slot::OUTLINE, SQUARED, Cell());
    LabelEach(*this, help_lbl_cells, {ARMS[0], ARMS[3]});
    const int y = ByShape({.portrait = 556, .landscape = 222});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 129, .right = 215}),
                                         .landscape = BySide({.left = 6, .right = 520})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 215, .right = 129}),
                                         .landscape = BySide({.left = 92, .right = 434})}),
                                y}});
  }

  void AddItemContents() override {
    Stack(HUB).Add(HUB_KING);
    // Testing the pack as well as the card removes just one of the two Kings of hearts. The stock
    // gets 103 cards, which with the hub card make 104.
    DealRest(MakePacksByRank(2, [](Card card, int pack) { return pack == 1 && card == HUB_KING; }), Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Windmill)

}  // namespace baize::games
