#include "games/common/game.h"

namespace baize::games {
namespace {

// Fourteen Out: twelve open piles are cleared in pairs that total fourteen.
class Fourteen final : public CardGame {
  static constexpr int GOAL = 14;
  static constexpr std::array ROW_SIZES{5, 4, 4, 4, 4, 5};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_pair_14,
                                       help_gen_jqk_11_to_13};

  void AddGameItems() override {
    UpdateReqSize(468, 492);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    for (const int y : {6, 262}) {
      AddPiles(Row{.count = 6, .x = 6, .y = y, .pitch = 77}, Slot::OUTLINE, South(4), rules, help_lbl_working_stacks);
    }
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    for (Pile& pile : Stacks()) Deal(deck, pile, {.up = ROW_SIZES[pile.index % ROW_SIZES.size()]});
  }
};

}  // namespace

BAIZE_GAME(Fourteen)

}  // namespace baize::games
