/*
 * Sets up a two-pack solitaire in which four foundations build by ones from Aces, four by twos
 * from Aces and four by twos from Twos. FoundationRules handles the piles that go by twos.
 * AddItemContents lays out the twelve starting cards before DealOut fills the sixteen cells and
 * the stock.
 */
#include "games/common/bases/building_game.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Royal Rendezvous: one pack is built by ones and the other by twos, out of sixteen cells.
class RoyalRendez final : public BuildingGame {
  // Covers two rows with different rules: 0 to 3 build by ones and 4 to 7 by twos.
  static constexpr PileGroup FROM_ACES{0, 7};
  static constexpr PileGroup FROM_TWOS{8, 11};
  // A, 3, 5, 7, 9, J, K make seven and 2, 4, 6, 8, 10, Q make six. Together they use up one pack,
  // 4 * 7 + 4 * 6 = 52.
  static constexpr int ODD_RANKS = 7;
  static constexpr int EVEN_RANKS = 6;
  static constexpr std::array helpText{help_objective,          help_obj_all_to_foundations,
                                       help_obj_2pack,          help_rules,
                                       help_fnd_royal_rendez,   help_fnd_royal_rendez_2,
                                       help_fnd_royal_rendez_3, help_ws_labyrinth,
                                       help_gen_empty_any_card, help_stk_turn_1,
                                       help_stk_redeal_none};

  // On a started foundation only suit and rank count.
  struct FoundationRules final : CardRules {
    // An empty pile falls back on the settings given to the rules. Otherwise the lowest dragged
    // card, the one that would touch the pile, must be two ranks higher in the same suit: a Five
    // of Hearts goes on the Three of Hearts.
    bool CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check) override {
      if (target.IsEmpty()) return CardRules::CanDrop(game, source, drag, target, check);
      return UP_BY_TWOS.Follows(drag.BottomCard(), target.TopCard());
    }
  };

  void AddGameItems() override {
    UpdateReqSize(670, 672);
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = 172, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED, Foundation());
    AddPiles(Row{.count = 4, .x = 172, .y = 114, .pitch = 83}, RankSlot(ACE), SQUARED,
             AddRules<FoundationRules>(Foundation(Drop::ANY).SetFinishNum(ODD_RANKS)));
    AddHelpLabel(help_lbl_foundations, FROM_ACES.first, FROM_ACES.last);
    AddPiles({{6, 60}, {89, 60}, {504, 60}, {587, 60}}, RankSlot(TWO), SQUARED,
             AddRules<FoundationRules>(Foundation(Drop::ANY, DropEmpty::ANY).SetFinishNum(EVEN_RANKS)));
    AddWasteAndStock(
        {.stock = {BySide({.left = 41, .right = 549}), 421}, .waste = {BySide({.left = 127, .right = 463}), 421}});
    working = AddPiles(
        Grid{.count = 16, .columns = 4, .x = BySide({.left = 296, .right = 47}), .y = 238, .pitchX = 83, .pitchY = 108},
        Slot::OUTLINE, ONE_SPOT, Cell().SetClick(Click::SHOW), help_lbl_working_spaces_v);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // Four suits serve eight piles, so either row starts with one Ace of each suit.
    StartWithSuits(Stacks(FROM_ACES), ACE, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    StartWithSuits(Stacks(FROM_TWOS), TWO, {Suit::DIAMOND, Suit::CLUB, Suit::HEART, Suit::SPADE});
    // All eight Aces but only four Twos are laid out, so one part starts at Three and the other at
    // Two. That makes 44 + 48 = 92 cards, 16 for the cells and 76 for the stock.
    DealOut(ShuffleTogether({MakeDeck(THREE, KING), MakeDeck(TWO, KING)}), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(RoyalRendez)

}  // namespace baize::games
