/*
 * Deals eight working piles of three with their Kings at the bottom, and a stock that lays a card
 * on each of three reserves per click. Suits play no part in building, either on the foundations
 * or on the working piles.
 */
#include <vector>

#include "games/common/game.h"

namespace baize::games {
namespace {

// Bristol: build in any suit on eight piles that are never restarted, while the stock covers three reserves.
class Bristol final : public CardGame {
  static constexpr PileGroup RESERVE{4, 6};
  static constexpr int STOCK = 7;
  static constexpr PileGroup WORKING{8, 15};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,       help_fnd_any_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_none,         help_res_begin_0, help_res_move_fnd_ws,     help_stk_deal_res};

  static void SinkKings(Pile& pile) {
    // The cards are copied before the pile is cleared. A stable partition brings Kings to the
    // front and keeps the others in order, so Five, King, Nine becomes King, Five, Nine. No card
    // can go under a King in play and emptied piles stay empty, so a King higher up would block
    // the cards beneath it.
    std::vector<Card> cards(pile.Cards().begin(), pile.Cards().end());
    std::stable_partition(cards.begin(), cards.end(), [](Card card) { return card.value == KING; });
    pile.Clear();
    for (const Card card : cards) pile.Add(card);
  }

  void AddGameItems() override {
    UpdateReqSize(697, 420);
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = BySide({.left = 356, .right = 6}), .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED,
             OpenFoundation(Drop::ASC_ANY), help_lbl_foundations);
    AddPiles(Row{.count = 3, .x = BySide({.left = 98, .right = 350}), .y = 6, .pitch = 86}, Slot::OUTLINE, SQUARED,
             TopCardOnly(), help_lbl_reserve);
    AddStack({BySide({.left = 12, .right = 611}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, RESERVE),
             help_lbl_stock);
    AddPiles(Row{.count = 8, .x = 12, .y = 126, .pitch = 86}, Slot::ABSENT, South(6),
             BuildSingly(Drop::DESC_ANY, DropEmpty::NONE).SetClick(Click::SHOW), help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 3});
    for (Pile& pile : Stacks(WORKING)) SinkKings(pile);
    // The working piles take 24 cards and leave 28, enough for nine full deals to the reserves and
    // one last card.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Bristol)

}  // namespace baize::games
