#include "games/common/game.h"

namespace baize::games {
namespace {

// Juvenile: Fourteen Out with two packs in seventeen piles.
class Juvenile final : public CardGame {
  static constexpr int LONG_PILE = 8;
  static constexpr int GOAL = 14;
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_pair_14,
                                       help_gen_jqk_11_to_13};

  void AddGameItems() override {
    UpdateReqSize(699, 556);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 77}, Slot::OUTLINE, South(5), rules, help_lbl_working_stacks);
    AddStack({622, 134}, Slot::OUTLINE, South(7), rules);
    AddPiles(Row{.count = 8, .x = 6, .y = 294, .pitch = 77}, Slot::OUTLINE, South(5), rules, help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    for (Pile& pile : Stacks()) Deal(deck, pile, {.up = pile.index == LONG_PILE ? 8 : 6});
  }
};

}  // namespace

BAIZE_GAME(Juvenile)

}  // namespace baize::games
