/*
 * Deals the whole pack face up into fans and a pyramid, so there is no stock to turn. Both areas
 * share one matcher for thirteen, which lets a fan card pair with a pyramid card.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Giza: Pyramid with the whole stock laid open in eight fans of three.
class Giza final : public CardGame {
  static constexpr PileGroup FANS{0, 7};
  static constexpr PileGroup PYRAMID{8, 35};
  static constexpr int GOAL = 13;
  static constexpr std::array helpText{help_objective,        help_obj_remove_all,  help_rules,   help_mch_pair_13,
                                       help_gen_jqk_11_to_13, help_mch_single_king, help_mch_giza};

  void AddGameItems() override {
    UpdateReqSize(608, 472);
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    AddPiles(Row{.count = 8, .x = 6, .y = 6, .pitch = 75}, Slot::ABSENT, South(2), rules, help_lbl_working_stacks);
    // Must follow the fans, because PYRAMID counts on indexes 8 to 35.
    AddPiles(Triangle{.rows = 7, .x = 268, .y = 178, .pitchX = 86, .pitchY = 32}, Slot::ABSENT, South(0), rules);
    AddHelpLabel(help_lbl_pyramid, PYRAMID[7], PYRAMID[8]);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(FANS), {.up = 3});
    // Eight fans of three take 24 cards, and the 28 left fill the pyramid exactly.
    DealEach(deck, Stacks(PYRAMID), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(Giza)

}  // namespace baize::games
