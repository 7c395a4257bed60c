#include "games/common/bases/cruel_game.h"

namespace baize::games {
namespace {

// Cruel: build in suit one card at a time, and close the piles up as often as you like.
class MeanDeal final : public CruelGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_suit_desc,           help_gen_empty_none,
                                       help_stk_mean_deal};

  void AddGameItems() override {
    UpdateReqSize(522, 348);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 142, .right = 35}), .y = 6, .pitch = 83}, Foundation());
    AddCloseUpButton({BySide({.left = 41, .right = 401}), 6}, StockUse::WITHOUT_LIMIT);
    AddWorkingPiles(Grid{.count = 12, .columns = 6, .x = 6, .y = 126, .pitchX = 86, .pitchY = 111}, SQUARED,
                    BuildSingly(Drop::DESC_SUIT, DropEmpty::NONE), Slot::ABSENT);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    DealOut(MakeDeck(TWO, KING), {.eachWorking = PILE_SIZE});
  }
};

}  // namespace

BAIZE_GAME(MeanDeal)

}  // namespace baize::games
