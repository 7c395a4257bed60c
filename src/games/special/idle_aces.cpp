/*
 * Builds two packs onto twelve foundations: four climb from Twos, four descend from Kings and four
 * hold a single Ace. The Twos and Kings are laid out in advance, and the rest is shuffled into a
 * stock that can be redealt once. Cards may be taken back off the building piles, but
 * LeavesBottomCard keeps each opening card in place.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Idle Aces: build up from Twos and down from Kings in any suit, while four Aces sit out in the corners.
class IdleAces final : public BuildingGame {
  static constexpr PileGroup FROM_TWOS{0, 3};
  static constexpr PileGroup FROM_KINGS{4, 7};
  static constexpr std::array helpText{
      help_objective,       help_obj_all_to_foundations, help_obj_2pack,  help_rules,          help_fnd_idle_aces,
      help_fnd_idle_aces_2, help_fnd_idle_aces_3,        help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(561, 450);
    gameHelpText = helpText;
    const int x = BySide({.left = 125, .right = 0});
    // A pile from Two to King holds 12 cards, one less than a full suit. With 13 in each King pile
    // and four single Aces this makes 48 + 52 + 4 = 104.
    AddPiles(PlacedFrom({x, 0}, {{92, 172}, {178, 117}, {264, 172}, {178, 228}}), RankSlot(TWO), SQUARED,
             OpenFoundation(Drop::ASC_ANY, DropEmpty::ANY).SetFinishNum(SUIT_SIZE - 1).TakeIf(LeavesBottomCard));
    AddHelpLabel(help_lbl_foundations, FROM_TWOS[0], FROM_TWOS[2]);
    AddPiles(PlacedFrom({x, 0}, {{6, 172}, {178, 6}, {350, 172}, {178, 339}}), RankSlot(KING), SQUARED,
             OpenFoundation(Drop::DESC_ANY, DropEmpty::ANY).TakeIf(LeavesBottomCard));
    AddPiles(Grid{.count = 4, .columns = 2, .x = x + 92, .y = 61, .pitchX = 172, .pitchY = 222}, RankSlot(ACE), SQUARED,
             OpenFoundation(Drop::NONE).SetFinishNum(1));
    AddWasteAndStock(
        {.stock = {BySide({.left = 6, .right = 475}), 6}, .waste = {BySide({.left = 92, .right = 389}), 6}},
        {.redeals = 1});
  }

  void AddItemContents() override {
    Pile twos = MakeDeck(TWO, TWO);
    DealEach(twos, Stacks(FROM_TWOS), {.up = 1});
    Pile kings = MakeDeck(KING, KING);
    DealEach(kings, Stacks(FROM_KINGS), {.up = 1});
    // Shuffles one full pack with a second that lacks the Twos and Kings already laid out: 52 + 4
    // + 40 = 96 cards.
    DealRest(ShuffleTogether({MakeDeck(), MakeDeck(ACE, ACE), MakeDeck(THREE, QUEEN)}), Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(IdleAces)

}  // namespace baize::games
