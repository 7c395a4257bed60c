#include "games/common/game.h"

namespace baize::games {
namespace {

// Quick Sand: Fourteen Out with eight deep piles and four single cards.
class QuickSand final : public CardGame {
  static constexpr int GOAL = 14;
  static constexpr std::array ROW_SIZES{1, 6, 6, 6, 6, 1};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_pair_14,
                                       help_gen_jqk_11_to_13};

  void AddGameItems() override {
    UpdateReqSize(468, 548);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    for (const int y : {6, 268}) {
      const int left = AddStack({6, y + 80}, Slot::ABSENT, South(0), rules);
      AddPiles(Row{.count = 4, .x = 83, .y = y, .pitch = 77}, Slot::ABSENT, South(5), rules);
      const int right = AddStack({391, y + 80}, Slot::ABSENT, South(0), rules);
      AddHelpLabel(help_lbl_working_stacks, left, right);
    }
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    for (Pile& pile : Stacks()) Deal(deck, pile, {.up = ROW_SIZES[pile.index % ROW_SIZES.size()]});
  }
};

}  // namespace

BAIZE_GAME(QuickSand)

}  // namespace baize::games
