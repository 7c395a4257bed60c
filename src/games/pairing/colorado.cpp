/*
 * Two packs are played from twenty single-card piles and a waste to eight foundations, half of
 * them rising and half falling. The stock is not clicked for cards: after every action PostAction
 * refills the waste from it when the waste is empty. The pile groups are plain index ranges, so
 * they hold only while AddGameItems adds the piles in that same order.
 */
#include "games/common/bases/holding_game.h"
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Colorado: each suit is built up from its Ace and down from its King, by way of twenty holding piles.
class Colorado final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr PileGroup WORKING{8, 27};
  static constexpr int WASTE = 28;
  static constexpr int STOCK = 29;
  static constexpr std::array helpText{help_objective, help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,     help_fnd_lr_half_ace_to_king, help_ws_from_stock,
                                       help_ws_no_move};

  void AddGameItems() override {
    UpdateReqSize(1052, 536);
    gameHelpText = helpText;
    const int foundationsX = BySide({.left = 880, .right = 6});
    // This column becomes piles 0 to 3 and the next one 4 to 7. Both pass the whole foundation
    // range to NoTwinStart, since two packs hold two of each Ace and King.
    AddPiles(Column{.count = 4, .x = foundationsX, .y = 36, .pitch = 111}, RankSlot(ACE), SQUARED,
             OpenFoundation().DropIf(NoTwinStart(FOUNDATIONS)));
    AddPiles(Column{.count = 4, .x = foundationsX + 86, .y = 36, .pitch = 111}, RankSlot(KING), SQUARED,
             OpenFoundation(Drop::DESC_SUIT, DropEmpty::KING).DropIf(NoTwinStart(FOUNDATIONS)));
    AddHelpLabel(help_lbl_foundations, FOUNDATIONS[1], FOUNDATIONS[5]);
    // Ten columns give two rows, piles 8 to 17 and 18 to 27, which is why the labels below break
    // the group between WORKING[9] and WORKING[10].
    AddPiles(
        Grid{.count = 20, .columns = 10, .x = BySide({.left = 101, .right = 187}), .y = 6, .pitchX = 77, .pitchY = 268},
        Slot::OUTLINE, South(5), HoldingPile(WASTE));
    AddHelpLabel(help_lbl_working_stacks, WORKING.first, WORKING[9]);
    AddHelpLabel(help_lbl_working_stacks, WORKING[10], WORKING.last);
    const int stockX = BySide({.left = 6, .right = 966});
    AddStack({stockX, 228}, Slot::OUTLINE, SQUARED, TopCardOnly());
    AddStack({stockX, 117}, Slot::STOCK, SQUARED, RuleSettings());
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  // Twenty of the 104 cards go to the holding piles and 84 to the stock. The waste gets none here,
  // as PostAction fills it.
  void AddItemContents() override { DealOpen(MakeDeck(2), Stacks(WORKING), 1, Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    RefillSpaces(*this, WASTE, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(Colorado)

}  // namespace baize::games
