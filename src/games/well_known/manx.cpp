/*
 * Deals one card to each of four piles and keeps the other 48 as a stock that is dealt back onto
 * those piles. A fifth pile, the reserve, holds one group at a time. BUILDING is the single rule
 * behind taking, dropping and removal, so a change to it alters all three together.
 */
#include "games/common/game.h"

namespace baize::games {
namespace {

// Manx: on four piles, join any thirteen cards in falling order, round the corner and in any suits.
class Manx final : public CardGame {
  static constexpr PileGroup WORKING{0, 3};
  static constexpr int STOCK = 4;
  static constexpr Sequence BUILDING{Direction::DOWN, Suits::ANY, Wrap::YES};
  static constexpr std::array helpText{help_objective,         help_obj_remove_all, help_rules,
                                       help_ws_any_desc,       help_gen_wrap_ace,   help_ws_multi_move,
                                       help_gen_empty_any_seq, help_ws_scarab,      help_res_begin_0,
                                       help_res_manx,          help_res_manx_2,     help_stk_deal_ws};

  // Leaves taking and dropping wide open, so that each pile below sets its own limits with TakeIf
  // and DropIf.
  static RuleSettings AnyGroups() { return BuildRuns(Take::ANY, Drop::ANY, DropEmpty::ANY); }
  static bool IsEmptyTarget(const DropAttempt& drop) { return drop.target.IsEmpty(); }

  void AddGameItems() override {
    UpdateReqSize(531, 492);
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = BySide({.left = 223, .right = 6}), .y = 6, .pitch = 77}, Slot::OUTLINE, South(12),
             AnyGroups().TakeIf(IsRun(BUILDING)).DropIf(Builds(BUILDING)), help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 445}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    // Gets index 5, outside WORKING, so it receives no cards from the stock and PostAction does
    // not clear it. Taking needs no run test here, since a group can only have come from a working
    // pile, where it had to be a run.
    AddStack({BySide({.left = 92, .right = 332}), 15}, Slot::OUTLINE, South(12), AnyGroups().DropIf(IsEmptyTarget),
             help_lbl_reserve);
    SetCompleter<SpiderCompleter>(SpiderCompleter::Settings{.piles = WORKING, .useEmpty = true, .anySuit = true});
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    for (Pile& pile : Stacks(WORKING)) {
      // The size test comes first so that thirteen cards are asked for only where the pile has
      // them. Because ranks wrap, 5 down to Ace followed by King down to 6 is a full run too.
      if (pile.GetSize() >= SUIT_SIZE && BUILDING.IsRun(pile.TopCards(SUIT_SIZE))) pile.Delete(SUIT_SIZE);
    }
  }
};

}  // namespace

BAIZE_GAME(Manx)

}  // namespace baize::games
