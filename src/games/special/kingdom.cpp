/*
 * Opens with one Ace on the first foundation and deals the other 103 cards of two packs to eight
 * spaces and the stock. Foundations climb from Ace regardless of suit, and gaps among the spaces
 * are left to the base class through refillsSpaces. That needs working to name the right piles, so
 * it is set from what AddPiles returns.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Kingdom: build eight foundations up in any suit out of eight spaces, in one pass through the stock.
class Kingdom final : public BuildingGame {
  static constexpr int FIRST_FOUNDATION = 0;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_any_ace_to_king,
                                       help_ws_one_card_only,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(679, 363);
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = 12, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED, Foundation(Drop::ASC_ANY),
             help_lbl_foundations);
    AddWasteAndStock(
        {.stock = {BySide({.left = 259, .right = 345}), 246}, .waste = {BySide({.left = 345, .right = 259}), 246}});
    working = AddPiles(Row{.count = 8, .x = 12, .y = 126, .pitch = 83}, Slot::OUTLINE, ONE_SPOT, TopCardOnly(),
                       help_lbl_working_spaces_v);
    refillsSpaces = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // The suit of the opening Ace is drawn at random. The loop below leaves out that one Ace, so
    // that it is not in the game a third time.
    const Suit first = SUITS[GameState::NextInt(SUITS.size())];
    Stack(FIRST_FOUNDATION).Add({first, ACE});
    Pile deck = MakeDeck(TWO, KING);
    for (const Suit suit : SUITS) {
      if (suit != first) deck.Add({suit, ACE});
    }
    // The 48 cards from Two to King, three Aces and a full pack make 103. Eight go to the spaces,
    // which leaves 95.
    DealOut(ShuffleTogether({deck, MakeDeck()}), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(Kingdom)

}  // namespace baize::games
