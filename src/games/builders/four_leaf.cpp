#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Four Leaf Clovers: one foundation takes the whole pack, Ace to King four times over in any suit.
class FourLeaf final : public BuildingGame {
  static constexpr int FOUNDATION = 0;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_single_foundation,
                                       help_rules,          help_fnd_four_leaf,
                                       help_gen_wrap_king,  help_ws_any_adj,
                                       help_gen_wrap_value, help_ws_single_move,
                                       help_gen_empty_none};

  // Only in the last round does a card's rank tell when it is wanted.
  struct CustomCompleter final : KlondikeCompleter {
    using KlondikeCompleter::KlondikeCompleter;

    bool CanComplete() override {
      return game.Stack(FOUNDATION).GetSize() >= PACK_SIZE - SUIT_SIZE && KlondikeCompleter::CanComplete();
    }
  };

  void AddGameItems() override {
    UpdateReqSize(616, 492);
    gameHelpText = helpText;
    foundations = AddStack({BySide({.left = 6, .right = 530}), 288}, RankSlot(ACE), SQUARED,
                           OpenFoundation(Drop::ANY).SetFinishNum(PACK_SIZE).DropIf(Builds(UP_ANY_SUIT_WRAPPED)),
                           help_lbl_single_foundation);
    const int x = BySide({.left = 77, .right = 6});
    AddWorkingRows(Row{.count = 7, .x = x, .y = 6, .pitch = 77}, Row{.count = 6, .x = x + 38, .y = 262, .pitch = 77},
                   South(4), SinglesInOrder(ONE_STEP_WRAPPED, DropEmpty::NONE));
    SetCompleter<CustomCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(FourLeaf)

}  // namespace baize::games
