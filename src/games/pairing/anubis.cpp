/*
 * Plays a pairing game in which cards that total thirteen leave a pyramid and three wastes. One
 * matcher serves both groups, so a pair may be made across them. The stock deals to the wastes,
 * and PostAction keeps watch on the redeals.
 */
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Anubis: Pyramid with two packs, nine rows and three wastes.
class Anubis final : public CardGame {
  // Nine rows hold 1 + 2 + ... + 9 = 45 cards.
  static constexpr PileGroup PYRAMID{0, 44};
  static constexpr PileGroup WASTES{45, 47};
  static constexpr int STOCK = 48;
  static constexpr int GOAL = 13;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{
      help_objective,        help_obj_pyramid,     help_obj_2pack,        help_rules,      help_mch_pair_13,
      help_gen_jqk_11_to_13, help_mch_single_king, help_mch_covered_pair, help_stk_turn_3, help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(771, 495);
    gameHelpText = helpText;
    CardMatcher& matcher = AddMatcher(GOAL);
    AddPiles(Triangle{.rows = 9, .x = 350, .y = 6, .pitchX = 86, .pitchY = 32}, Slot::ABSENT, South(0),
             Matching(matcher));
    // Index 12 is the middle of the fifth row, 10 to 14, so the label is centred under the
    // pyramid's tip.
    AddHelpLabel(help_lbl_pyramid, PYRAMID[12], PYRAMID[12]);
    // Wastes and stock count as finished whatever they hold, so the pyramid alone decides the win.
    AddPiles(Row{.count = 3, .x = BySide({.left = 307, .right = 221}), .y = 384, .pitch = 86}, Slot::OUTLINE, SQUARED,
             Matching(matcher).AlwaysFinished());
    AddStack({BySide({.left = 221, .right = 479}), 384}, Slot::REDEAL, SQUARED,
             Stock(Click::DEAL1, WASTES).AlwaysFinished());
    AddHelpLabel(help_lbl_stock, WASTES.first, STOCK);
  }

  void AddItemContents() override { DealOpen(MakeDeck(2), Stacks(PYRAMID), 1, Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Anubis)

}  // namespace baize::games
