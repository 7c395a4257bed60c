/*
 * Deals the whole pack to the stock and lets the player spread it over three rows through the
 * waste. The rows have no target length, so the game ends by the state of the stock and waste
 * instead.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Dimensions: lay the whole pack on three rows, each card on one of its suit or its rank.
class Dimensions final : public BuildingGame {
  static constexpr PileGroup TALON{3, 4};
  static constexpr std::array helpText{help_objective, help_obj_all_to_dimensions, help_rules, help_fnd_dimensions,
                                       help_gen_empty_any_card};

  struct FoundationRules final : CardRules {
    // The three rows finish together, once piles 3 and 4 are both empty, however the cards are
    // shared among them.
    bool IsFinished(CardGame& game, Pile& /*stack*/) override { return game.Stacks(TALON).AllEmpty(); }
  };

  static bool SharesSuitOrRank(const DropAttempt& drop) {
    // An empty row takes any card. On a Seven of Clubs, any Club or any other Seven will do.
    return !drop.top || drop.card.suit == drop.top.suit || drop.card.value == drop.top.value;
  }

  void AddGameItems() override {
    UpdateReqSize(580, 432);
    gameHelpText = helpText;
    AddPiles(Column{.count = 3, .x = 6, .y = 126, .pitch = 102}, Slot::FOUNDATION, East(28),
             AddRules<FoundationRules>(
                 RuleSettings().SetDrop(Drop::ANY, DropEmpty::ANY).SetAutoDrop().DropIf(SharesSuitOrRank)),
             help_lbl_dimensions);
    AddWasteAndStock(
        {.stock = {BySide({.left = 219, .right = 305}), 6}, .waste = {BySide({.left = 305, .right = 219}), 6}});
  }

  void AddItemContents() override { DealRest(MakeDeck(), Stack(stock)); }
};

}  // namespace

BAIZE_GAME(Dimensions)

}  // namespace baize::games
