/*
 * Lays out a four by four square of piles between four corner foundations, then deals two packs
 * with one Ace of each suit already placed.
 */
#include "games/common/bases/building_game.h"
#include "games/common/whole_suit_foundations.h"

namespace baize::games {
namespace {

// Solid Square: British Square with the Aces dealt, piles that may change direction and spaces that fill themselves.
class SolidSquare final : public BuildingGame {
  // These indices hold only while the foundations are the first piles created. The foundation rule
  // takes the group as an argument of the same AddPiles call whose result sets foundations, so
  // that member cannot be used there yet.
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_british_square,      help_ws_suit_adj,
                                       help_ws_single_move, help_gen_empty_from_stk_auto, help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(632, 450);
    gameHelpText = helpText;
    const int x = BySide({.left = 116, .right = 6});
    foundations = AddPiles(Grid{.count = 4, .columns = 2, .x = x, .y = 6, .pitchX = 430, .pitchY = 333}, RankSlot(ACE),
                           SQUARED, WholeSuitFoundation(FOUNDATIONS, DropEmpty::NONE).DropIf(ClimbsThenDescends));
    for (const Pile& pile : Stacks(foundations)) AddHelpLabel(help_lbl_single_foundation, pile.index, pile.index);
    working = AddPiles(Grid{.count = 16, .columns = 4, .x = x + 86, .y = 6, .pitchX = 86, .pitchY = 111}, Slot::OUTLINE,
                       SQUARED, BuildSingly(Drop::ADJ_SUIT, DropEmpty::ANY), help_lbl_working_stacks_v);
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 546}), 172}));
    refillsSpaces = true;
    SetCompleter<SecondPackCompleter>(KlondType::DESC_FND);
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    // The first pack is made without Aces because four already lie on the foundations. That gives
    // 48 + 52 = 100 cards, of which sixteen go to the piles and 84 remain.
    DealOut(ShuffleTogether({MakeDeck(TWO, KING), MakeDeck()}), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(SolidSquare)

}  // namespace baize::games
