/*
 * Deals eight indicator cards and eight working piles from two packs, and lets each indicator set
 * the rank on which the foundation in its column starts. Foundation i belongs to pile 8 + i, and
 * both ClimbsFromIndicator and PostAction rely on that pairing. The stock deals to the working
 * piles, whose top cards can be played. PostAction closes a foundation by laying its indicator on
 * it and keeps the slot ranks up to date.
 */
#include "games/common/game.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Interregnum: each foundation starts a rank above its indicator card, and ends with it.
class Interregnum final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr PileGroup INDICATORS{8, 15};
  static constexpr PileGroup WORKING{16, 23};
  static constexpr int STOCK = 24;
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_obj_2pack,   help_rules,     help_fnd_interregnum,
      help_gen_wrap_king, help_fnd_interregnum_2,      help_stk_deal_ws, help_ws_no_move};

  static bool ClimbsFromIndicator(const DropAttempt& drop) {
    // An empty foundation is judged by its indicator, so the same step up covers the first card
    // and the later ones. With neither card there, the drop is refused.
    const Card under = drop.top ? drop.top : drop.game.Stack(INDICATORS[drop.target.index]).TopCard();
    return under && UP_ANY_SUIT_WRAPPED.Follows(drop.card, under);
  }

  void AddGameItems() override {
    UpdateReqSize(717, ByShape({.portrait = 720, .landscape = 528}));
    gameHelpText = helpText;
    const int x = BySide({.left = 53, .right = 12});
    AddPiles(Row{.count = 8, .x = x, .y = 108, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::ANY, DropEmpty::ANY).DropIf(HoldsAtMost(SUIT_SIZE)).DropIf(ClimbsFromIndicator),
             help_lbl_foundations);
    AddPiles(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, Slot::ABSENT, ONE_SPOT, RuleSettings(), help_lbl_indicators);
    AddPiles(Row{.count = 8, .x = BySide({.left = 101, .right = 6}), .y = 228, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 6})), TopCardOnly(), help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 631}), 279}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // One range covers both groups because their numbers adjoin. It takes 16 cards and leaves 88,
    // which is eleven rounds of eight.
    DealEach(deck, Stacks({INDICATORS.first, WORKING.last}), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    for (Pile& foundation : Stacks(FOUNDATIONS)) {
      Pile& indicator = Stack(INDICATORS[foundation.index]);
      // Over a Five, twelve cards run from Six to King and Ace to Four, and the indicator then
      // fits as the thirteenth. This comes before the slot is worked out, so a completed pile
      // finds no indicator card and gets the plain slot.
      if (foundation.GetSize() == SUIT_SIZE - 1) indicator.MoveTop(foundation);
      const Card card = indicator.BottomCard();
      // A King gives 14, which wraps to Ace.
      foundation.baseNum = card ? RankSlot(WrapRank(card.value + 1)) : Slot::FOUNDATION;
    }
  }
};

}  // namespace

BAIZE_GAME(Interregnum)

}  // namespace baize::games
