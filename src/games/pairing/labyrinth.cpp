#include "games/common/game.h"
#include "games/common/open_deals.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Labyrinth: the stock deals row below row, and a card can be played only when the way above or below it is open.
class Labyrinth final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup SPACES{4, 51};
  static constexpr PileGroup FIRST_ROW{4, 11};
  static constexpr int STOCK = 52;
  static constexpr int COLUMNS = FIRST_ROW.Count();
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_labyrinth,           help_ws_labyrinth_2,
                                       help_stk_labyrinth};

  struct WorkingRules final : CardRules {
    bool CanTake(CardGame& game, Pile& source, int /*pos*/, int /*num*/) override {
      const auto isOpen = [&game](int index) {
        return index < SPACES.first || index > SPACES.last || game.Stack(index).IsEmpty();
      };
      return isOpen(source.index - COLUMNS) || isOpen(source.index + COLUMNS);
    }
  };

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      const int sizeBefore = stack.GetSize();
      RefillSpaces(game, FIRST_ROW, {STOCK});
      // Each card pushes the new row down by one row at most, so it can land above a few stragglers.
      int rowStart = SPACES.first;
      for (const Pile& space : game.Stacks(SPACES)) {
        if (!space.IsEmpty() && space.index >= rowStart) rowStart += COLUMNS;
      }
      if (rowStart <= SPACES.last) RefillSpaces(game, {rowStart, rowStart + COLUMNS - 1}, {STOCK});
      return stack.GetSize() < sizeBefore ? ClickResult::CHANGED : ClickResult::NONE;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(622, 737);
    gameHelpText = helpText;
    AddFoundationRow(*this, FOUNDATIONS.Count(), BySide({.left = 249, .right = 41}), Foundation());
    AddPiles(Grid{.count = SPACES.Count(), .columns = COLUMNS, .x = 6, .y = 127, .pitchX = 77, .pitchY = 102},
             Slot::ABSENT, ONE_SPOT, AddRules<WorkingRules>(TopCardOnly()), help_lbl_working_spaces_v);
    AddStack({BySide({.left = 41, .right = 501}), 6}, Slot::STOCK, SQUARED, AddRules<StockRules>(), help_lbl_stock);
  }

  void AddItemContents() override {
    StartWithRank(Stacks(FOUNDATIONS), ACE);
    DealOpen(MakeDeck(TWO, KING), Stacks(FIRST_ROW), 1, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Labyrinth)

}  // namespace baize::games
