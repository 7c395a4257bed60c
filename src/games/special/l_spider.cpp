/*
 * Deals one pack onto eight working piles in rounds from the stock and builds four foundations,
 * two from the Aces of one colour and two from the Kings of the other. The first card laid on a
 * foundation settles which colour gets which rank, as KeepsColorsApart compares later starts with
 * it. While the stock has cards the working piles are locked against building; afterwards they
 * take single cards one step up or down, with King and Ace adjoining.
 */
#include "games/common/game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Little Spider: build the Aces of one colour up and the Kings of the other down; the piles open after the stock.
class LSpider final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup WORKING{4, 11};
  static constexpr int STOCK = 12;
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,      help_fnd_little_spider,
      help_stk_deal_ws,    help_stk_no_ws_move,         help_ws_any_adj, help_gen_wrap_value,
      help_ws_single_move, help_gen_empty_none};

  static bool KeepsColorsApart(const DropAttempt& drop) {
    // A start fits if its colour and rank both match, or both differ from, those of each pile
    // already begun. After the Ace of Hearts, the Ace of Diamonds and the King of Clubs pass,
    // while the Ace of Spades and the King of Diamonds fail.
    if (drop.card.value != ACE && drop.card.value != KING) return false;
    return std::ranges::all_of(drop.game.Stacks(FOUNDATIONS), [&drop](const Pile& other) {
      // The bottom card is read because it still shows how a pile began after others cover it.
      // Empty foundations set no limit.
      const Card start = other.BottomCard();
      return !start || (start.Color() == drop.card.Color()) == (start.value == drop.card.value);
    });
  }

  void AddGameItems() override {
    const int width = ByShape({.portrait = 604, .landscape = 618});
    UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    // The rule allows both directions, but in a single pack the card behind is already in the
    // pile: on Ace, Two only the Three is left to fit.
    AddPiles(Row{.count = 4, .x = BySide({.left = width - 338, .right = 12}), .y = 6, .pitch = 83}, Slot::FOUNDATION,
             SQUARED, OpenFoundation(Drop::ADJ_SUIT, DropEmpty::ANY).DropIf(WhenEmpty(KeepsColorsApart)),
             help_lbl_foundations);
    AddPiles(Row{.count = 8,
                 .x = 4,
                 .y = ByShape({.portrait = 127, .landscape = 117}),
                 .pitch = ByShape({.portrait = 75, .landscape = 77})},
             Slot::OUTLINE, South(ByShape({.portrait = 12, .landscape = 6})),
             BuildSingly(Drop::ANY, DropEmpty::NONE)
                 .SetClick(Click::SHOW)
                 .DropIf(OpensOnceEmpty(STOCK))
                 .DropIf(Builds(ONE_STEP_WRAPPED)),
             help_lbl_working_stacks);
    AddStack({BySide({.left = 41, .right = width - 121}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 1});
    // The 44 cards left make five rounds of eight with four over.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(LSpider)

}  // namespace baize::games
