/*
 * Sets up a two-pack game whose eight Twos lie on the foundations before the deal. The other 96
 * cards are shuffled together, one goes to each of ten piles, and the stock is turned in a single
 * pass. Runs move between piles down in suit, and the order wraps, so a King may go on an Ace.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Deuces: the foundations run from the Twos round to the Aces, and only the waste fills a space.
class Deuces final : public BuildingGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_start_two,
                                       help_fnd_then_suit_asc,
                                       help_gen_wrap_king,
                                       help_ws_suit_desc,
                                       help_gen_wrap_ace,
                                       help_ws_multi_move,
                                       help_gen_empty_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(854, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 6, .pitch = 83}, RoundFoundation(),
                   RankSlot(TWO));
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 768}), 6}));
    // DropEmpty::ANY alone would let a run from another pile into a space. The added test applies
    // only when the target is empty and then demands that the cards come from the waste.
    AddWorkingPiles(
        Row{.count = 10, .x = 18, .y = 126, .pitch = 83}, South(ByShape({.portrait = 12, .landscape = 6})),
        AddRules<OpenPileRules>(RunsInOrder(DOWN_IN_SUIT_WRAPPED, DropEmpty::ANY).DropIf(WhenEmpty(ComesFrom(waste)))));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithRank(Stacks(foundations), TWO);
    // Twos are left out of the shuffled cards because StartWithRank supplies them: twice 44 cards
    // from Three to King, plus eight Aces, makes 96.
    DealOut(ShuffleTogether({MakeDeck(THREE, KING), MakeDeck(THREE, KING), MakeDeck(ACE, ACE), MakeDeck(ACE, ACE)}),
            {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Deuces)

}  // namespace baize::games
