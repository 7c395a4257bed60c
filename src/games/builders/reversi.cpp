/*
 * Sets up a two-pack game with the usual directions exchanged, which affects the foundation rule,
 * the slots, the pile rules, the deal and the completer. These have to agree with one another.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Reversi: the foundations fall from the Kings, and the working piles climb in suit.
class Reversi final : public BuildingGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations,
                                       help_obj_2pack,     help_rules,
                                       help_fnd_reversi,   help_ws_reversi,
                                       help_ws_multi_move, help_gen_empty_from_stk_only,
                                       help_stk_turn_1,    help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(854, ByShape({.portrait = 714, .landscape = 522}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83},
                   Foundation(Drop::DESC_SUIT, DropEmpty::KING), RankSlot(KING));
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 768}), 6}));
    // Take::ANY is narrowed by the TakeIf test: a Four, Five and Six of spades lying in that order
    // can be lifted as a run, while a Four with a Six on it cannot. Spaces are likewise narrowed
    // from any card to those from the waste.
    CardRules& rules = AddRules<OpenPileRules>(BuildRuns(Take::ANY, Drop::ASC_SUIT, DropEmpty::ANY)
                                                   .SetClick(Click::SHOW)
                                                   .TakeIf(IsRun({Direction::UP, Suits::SAME}))
                                                   .DropIf(WhenEmpty(ComesFrom(waste))));
    working = AddPiles(Row{.count = 10, .x = 18, .y = 126, .pitch = 83}, Slot::OUTLINE,
                       SouthEqual(ByShape({.portrait = 15, .landscape = 9})), rules);
    AddHelpLabel(help_lbl_working_stacks, working.first, working[8]);
    // The completer is told that the foundations descend, to match their DESC_SUIT rule.
    SetCompleter<KlondikeCompleter>(KlondType::DESC_FND);
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), KING, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    // The eight Kings are already out, so each pack is made from Ace to Queen. That gives 2 x 48 =
    // 96 cards, of which the piles take ten.
    DealOut(ShuffleTogether({MakeDeck(ACE, QUEEN), MakeDeck(ACE, QUEEN)}), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Reversi)

}  // namespace baize::games
