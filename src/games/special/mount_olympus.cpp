/*
 * Sets up a solitaire of sixteen foundations, nine working piles and a stock. AddGameItems creates
 * the piles with their drop rules, AddItemContents deals onto them, and PostAction fills gaps from
 * the stock after an action. The group constants are plain pile indices, so they hold only while
 * the piles are added in the same order: both foundation rows, the working piles, then the stock.
 */
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Mount Olympus: everything goes by twos in suit, up on sixteen foundations and down on nine piles.
class MountOlympus final : public CardGame {
  static constexpr PileGroup ODD{0, 7};
  static constexpr PileGroup EVEN{8, 15};
  static constexpr PileGroup WORKING{16, 24};
  static constexpr int STOCK = 25;
  static constexpr Sequence DOWN_BY_TWOS{.direction = Direction::DOWN, .suits = Suits::SAME, .step = 2};
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_obj_2pack,        help_rules,
      help_fnd_mount_olympus, help_fnd_mount_olympus_2,    help_ws_mount_olympus, help_gen_empty_auto_from_stk,
      help_stk_deal_ws};

  void AddGameItems() override {
    UpdateReqSize(759, 528);
    gameHelpText = helpText;
    const int x = BySide({.left = 95, .right = 12});
    RuleSettings byTwos = Foundation(Drop::ANY, DropEmpty::ANY).DropIf(Builds(UP_BY_TWOS));
    // Seven cards finish an Ace pile, since steps of two give A, 3, 5, 7, 9, J, K. The Two piles
    // below finish at six: 2, 4, 6, 8, 10, Q.
    AddPiles(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED, byTwos.SetFinishNum(7));
    AddPiles(Row{.count = 8, .x = x, .y = 114, .pitch = 83}, RankSlot(TWO), SQUARED, byTwos.SetFinishNum(6));
    AddHelpLabel(help_lbl_foundations, ODD.first, EVEN.last);
    AddPiles(Row{.count = 9, .x = 12, .y = 231, .pitch = 83}, Slot::OUTLINE, South(6),
             SinglesInOrder(DOWN_BY_TWOS, DropEmpty::ANY), help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 673}), 76}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithRank(Stacks(ODD), ACE);
    StartWithRank(Stacks(EVEN), TWO);
    // Aces and Twos already lie on the foundations, so the pack to be dealt starts at Three.
    Pile deck = MakeMergedPacks(THREE, KING);
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Comes after the base class has handled the action, so that it sees the gaps this leaves.
    RefillSpaces(*this, WORKING, {STOCK});
  }
};

}  // namespace

BAIZE_GAME(MountOlympus)

}  // namespace baize::games
