/*
 * The Aces start on the foundations and each corner starts with one card. A click on the stock
 * turns four cards to the waste, and these must all be played or parked before the stock answers
 * again. Once the stock is empty, a click goes to the usual stock rule, which gathers the corners,
 * and PostAction limits how often that may happen.
 */
#include "games/common/bases/holding_game.h"
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Puss In Corner: cards come four at a time and are parked in the four corners, which are gathered up once.
class PussInCorner final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup CORNERS{4, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr int CARDS_TURNED = 4;
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_from_stock,          help_ws_no_move,
                                       help_stk_turn_4_only, help_stk_redeal_once};

  // The corners are its discards, so that they are what the usual redeal takes back.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      // This comes first, so cards in the waste hold up a redeal as well as a turn.
      if (!game.Stack(WASTE).IsEmpty()) return ClickResult::NONE;
      // An empty stock is passed on before `num` is tested, so a `num` of zero cannot block the
      // redeal.
      if (stack.IsEmpty()) return CardRules::DoClick(game, stack, pos, num);
      if (num == 0) return ClickResult::NONE;
      stack.Move(game.Stack(WASTE), CARDS_TURNED, MoveOrder::REVERSE, Face::UP);
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 338, .landscape = 550}), ByShape({.portrait = 570, .landscape = 447}));
    gameHelpText = helpText;
    const int left = ByShape({.portrait = 6, .landscape = BySide({.left = 218, .right = 6})});
    AddPiles(Grid{.count = 4, .columns = 2, .x = left + 83, .y = 114, .pitchX = 83, .pitchY = 108}, RankSlot(ACE),
             SQUARED, Foundation(), help_lbl_foundations);
    // The pitches are three times those of the foundations, 3 * 83 = 249 and 3 * 108 = 324. The
    // corners thus become the outer cells of a four by four grid, with the foundations in its
    // centre.
    AddPiles(Grid{.count = 4, .columns = 2, .x = left, .y = 6, .pitchX = 249, .pitchY = 324}, Slot::OUTLINE, SQUARED,
             HoldingPile(WASTE));
    AddHelpLabel(help_lbl_working_stacks, CORNERS[0], CORNERS[1]);
    AddHelpLabel(help_lbl_working_stacks, CORNERS[2], CORNERS[3]);
    AddStack(ByShape<Place>({.portrait = {BySide({.left = 149, .right = 68}), 467},
                             .landscape = {BySide({.left = 92, .right = 332}), 177}}),
             Slot::OUTLINE, East(3), TopCardOnly());
    AddStack(ByShape<Place>({.portrait = {BySide({.left = 62, .right = 200}), 458},
                             .landscape = {BySide({.left = 6, .right = 464}), 168}}),
             Slot::REDEAL, SQUARED, AddRules<StockRules>(Stock(Click::DEAL1, CORNERS)));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithRank(Stacks(FOUNDATIONS), ACE);
    // The Aces are left out because the foundations already have them. Of the other 48 cards four
    // go to the corners, and the 44 in the stock make eleven turns.
    DealOpen(MakeDeck(TWO, KING), Stacks(CORNERS), 1, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(PussInCorner)

}  // namespace baize::games
