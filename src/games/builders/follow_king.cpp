/*
 * Sets up a two-pack game that builds downward on the foundations, from King to Ace, and upward in
 * suit on the working piles. The board helper takes both sets of rules, and the deal gives four
 * cards to each working pile.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Follow the King: Napoleon Square upside down, with one redeal and spaces that only the waste may fill.
class FollowKing final : public ThievesGame {
  static constexpr int WASTE = 8;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_king_to_ace,         help_ws_suit_asc,
                                       help_ws_single_move, help_gen_empty_from_stk_only, help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    // The waste is created by this same call, so the drop rule names it by its fixed number.
    AddNapoleonBoard({.foundation = OpenFoundation(Drop::DESC_SUIT, DropEmpty::KING),
                      .foundationSlot = RankSlot(KING),
                      .working = BuildSingly(Drop::ASC_SUIT, DropEmpty::ANY).DropIf(WhenEmpty(ComesFrom(WASTE))),
                      .redeals = 1});
    // The completer must be told that the foundations descend.
    SetCompleter<KlondikeCompleter>(KlondType::DESC_FND);
  }

  void AddItemContents() override { DealOut(MakeMergedPacks(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(FollowKing)

}  // namespace baize::games
