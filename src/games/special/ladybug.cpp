#include <string>

#include "engine/board_texts.h"
#include "games/common/game.h"
#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

// Ladybug: make seven piles of four cards that total ten, with court cards counting nothing.
class Ladybug final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 6};
  static constexpr int WASTE = 7;
  static constexpr int STOCK = 8;
  static constexpr int FULL = 4;
  static constexpr int GOAL = 10;
  static constexpr int TURNED = 3;
  static constexpr std::array helpText{help_objective,   help_obj_ladybug, help_rules,
                                       help_fnd_ladybug, help_stk_ladybug, help_stk_ladybug_2};

  // One of the three turned cards must be played. The others are thrown away by the next turn.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      Pile& waste = game.Stack(WASTE);
      if (num == 0 || waste.GetSize() >= TURNED) return ClickResult::NONE;
      waste.Delete(waste.GetSize());
      return CardRules::DoClick(game, stack, pos, num);
    }
  };

  // A Ten counts nothing either, but makes up whatever its pile lacks in the end.
  static int Worth(Card card) { return card.value < TEN ? card.value : 0; }

  static int Total(const Pile& pile) {
    int total = 0;
    for (const Card card : pile.Cards()) total += Worth(card);
    return total;
  }

  // The drop mark ignores the sum, so that the player who lets go there is told about it.
  static bool KeepsTenInReach(const DropAttempt& drop) {
    if (drop.check == DropCheckType::HIGHLIGHT) return true;
    const int total = Total(drop.target) + Worth(drop.card);
    const bool mayFallShort = drop.card.value == TEN || HoldsRank(drop.target, TEN) || drop.target.GetSize() < FULL - 1;
    if (total == GOAL || (total < GOAL && mayFallShort)) return true;
    if (drop.check == DropCheckType::MANUAL_DROP) {
      drop.game.ShowToast(LangUtils::GetString(total > GOAL ? board_texts::SUM_TOO_BIG : board_texts::SUM_TOO_SMALL));
    }
    return false;
  }

  void AddGameItems() override {
    UpdateReqSize(581, 411);
    gameHelpText = helpText;
    AddPiles(
        Row{.count = 7, .x = 6, .y = 70, .pitch = 83}, Slot::FOUNDATION, South(3),
        Foundation(Drop::ANY, DropEmpty::NONE).SetFinishNum(FULL).DropIf(HoldsAtMost(FULL)).DropIf(KeepsTenInReach),
        help_lbl_foundations);
    AddStack({BySide({.left = 163, .right = 311}), 303}, Slot::OUTLINE, East(2), TopCardOnly().AlwaysFinished());
    AddStack({BySide({.left = 77, .right = 424}), 294}, Slot::STOCK, SQUARED,
             AddRules<StockRules>(Stock(Click::DEAL3, WASTE).AlwaysFinished()));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    for (int i = 0; i < FOUNDATIONS.Count(); ++i) AddScoreItem({41 + 83 * i, 38});
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(FOUNDATIONS), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    for (const Pile& pile : Stacks(FOUNDATIONS)) {
      const bool hasTen = HoldsRank(pile, TEN);
      const int total = hasTen && pile.GetSize() >= FULL ? GOAL : Total(pile);
      scoreItems[pile.index].score = std::to_string(total) + (hasTen && total < GOAL ? "+" : "");
    }
  }
};

}  // namespace

BAIZE_GAME(Ladybug)

}  // namespace baize::games
