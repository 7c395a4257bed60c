#include "games/common/bases/building_game.h"
#include "games/common/whole_suit_foundations.h"

namespace baize::games {
namespace {

// Cone: the stock is dealt across seven piles, and each foundation takes its suit from Ace to King twice over.
class Cone final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup WORKING{4, 10};
  static constexpr PileGroup RESERVES{11, 13};
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations,
                                       help_obj_2pack,         help_rules,
                                       help_fnd_cone,          help_ws_alt_color_desc,
                                       help_gen_wrap_ace,      help_ws_multi_move,
                                       help_gen_empty_any_seq, help_stk_deal_ws,
                                       help_stk_cone};

  // The last four cards make no full row: three go to the reserves, and the fourth is played from the stock itself.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stock, int /*pos*/, int /*num*/) override {
      if (stock.GetSize() <= 1) return ClickResult::NONE;
      const bool isLastDeal = stock.GetSize() <= RESERVES.Count() + 1;
      DealEach(stock, game.Stacks(isLastDeal ? RESERVES : WORKING), {.up = 1});
      if (isLastDeal) stock.TurnTop(Face::UP);
      return ClickResult::CHANGED;
    }

    bool CanTake(CardGame& /*game*/, Pile& source, int pos, int /*num*/) override { return !source.GetCard(pos).down; }
  };

  void AddGameItems() override {
    UpdateReqSize(735, ByShape({.portrait = 684, .landscape = 492}));
    gameHelpText = helpText;
    AddFoundations(Column{.count = 4, .x = BySide({.left = 649, .right = 6}), .y = 6, .pitch = 111},
                   WholeSuitFoundation(FOUNDATIONS).DropIf(Builds(UP_IN_SUIT_WRAPPED)));
    AddWorkingPiles(Row{.count = 7, .x = 101, .y = 6, .pitch = 77}, South(ByShape({.portrait = 18, .landscape = 12})),
                    AddRules<OpenPileRules>(RunsInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::ANY)));
    const int x = BySide({.left = 6, .right = 649});
    AddPiles(Column{.count = 3, .x = x, .y = 117, .pitch = 111}, Slot::BLANK, SQUARED, TopCardOnly());
    stock = AddStack({x, 6}, Slot::STOCK, SQUARED, AddRules<StockRules>(), help_lbl_stock);
    SetCompleter<SecondPackCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealCounts(deck, Stacks(working), {1, 2, 3, 4, 3, 2, 1});
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Cone)

}  // namespace baize::games
