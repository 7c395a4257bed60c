/*
 * Starts with a Queen on the first working pile and puts the other 103 cards of two packs into the
 * stock. The base class gets the Queen as the rank for the working piles, and a table that sends
 * Sixes to piles 0 to 7 and Fives to 8 to 15. The foundations take no drops while empty, so they
 * depend on this routing for their first card.
 */
#include "games/common/bases/rank_routing_game.h"
#include "games/common/game.h"
#include "games/common/prepared_decks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Intrigue: each Queen starts a new pile; Sixes build up to Jacks and Fives down to Kings, in any suit.
class Intrigue final : public RankRoutingGame {
  static constexpr PileGroup SIXES{0, 7};
  static constexpr PileGroup FIVES{8, 15};
  static constexpr int FIRST_WORKING = 16;
  static constexpr int STOCK = 24;
  static constexpr std::array helpText{help_objective,      help_obj_intrigue,   help_obj_2pack,   help_rules,
                                       help_fnd_intrigue,   help_fnd_intrigue_2, help_ws_intrigue, help_stk_intrigue,
                                       help_stk_intrigue_2, help_stk_salic_law_3};

  void AddGameItems() override {
    UpdateReqSize(765, ByShape({.portrait = 822, .landscape = 630}));
    gameHelpText = helpText;
    const int x = BySide({.left = 101, .right = 6});
    // Six up to Jack is six cards, and so is Five down to Ace and on to King, so both rows can
    // share these rules. Sixteen such piles take 96 cards, and the eight Queens make up the 104.
    CardRules& rules =
        AddRules(Foundation(Drop::ANY, DropEmpty::NONE).SetFinishNum(6).DropIf(BuildsAwayFromMiddle(Suits::ANY)));
    AddPiles(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, RankSlot(SIX), SQUARED, rules);
    AddPiles(Row{.count = 8, .x = x, .y = 114, .pitch = 83}, RankSlot(FIVE), SQUARED, rules);
    AddHelpLabel(help_lbl_foundations, SIXES.first, FIVES.last);
    AddRoutedPiles(Row{.count = 8, .x = x, .y = 234, .pitch = 83}, QUEEN, {BySide({.left = 6, .right = 679}), 285},
                   {{SIX, SIXES}, {FIVE, FIVES}});
  }

  void AddItemContents() override {
    // One of these four Queens is laid out and the other three join the shuffle: 3 + 4 + 8 + 88 =
    // 103 cards.
    Pile deck = MakeDeck(QUEEN, QUEEN);
    deck.MoveTop(Stack(FIRST_WORKING));
    DealRest(ShuffleTogether({deck, MakeDeck(QUEEN, QUEEN), MakeDeck(KING, KING), MakeDeck(KING, KING),
                              MakeDeck(ACE, JACK), MakeDeck(ACE, JACK)}),
             Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Intrigue)

}  // namespace baize::games
