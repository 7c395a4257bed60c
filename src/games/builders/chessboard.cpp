/*
 * Leaves the foundations empty at the deal and derives the start rank from whatever lies at their
 * bottom, both to judge a drop and to choose the slot picture. No start rank is stored.
 */
#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// Chessboard: Fortress round the corner, where the first card that you play to a foundation sets the start rank.
class Chessboard final : public OpenLayoutGame {
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations, help_rules,
                                       help_fnd_same_start,    help_fnd_then_suit_asc,      help_gen_wrap_king,
                                       help_ws_suit_adj,       help_gen_wrap_value,         help_ws_single_move,
                                       help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    // While all foundations are empty the test holds for any card. After a Seven has opened one,
    // only Sevens may open the others.
    const auto hasStartRank = [this](const DropAttempt& drop) {
      return std::ranges::all_of(Stacks(foundations), [&drop](const Pile& pile) {
        return pile.IsEmpty() || pile.BottomCard().value == drop.card.value;
      });
    };
    // WhenEmpty limits the rank test to empty piles; without it an Eight could not follow that
    // Seven.
    AddFoundations(OverTenColumns(), RoundFoundation().DropIf(WhenEmpty(hasStartRank)), Slot::FOUNDATION);
    AddTenColumns({.portrait = 12, .landscape = 6}, SinglesInOrder(NEIGHBOUR_IN_SUIT_WRAPPED, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealFortress(); }

  void PostAction(GameAction action) override {
    OpenLayoutGame::PostAction(action);
    // If no foundation holds a card this value stays, so the rank picture goes away again when the
    // first card is taken back.
    Slot slot = Slot::FOUNDATION;
    for (const Pile& pile : Stacks(foundations)) {
      if (!pile.IsEmpty()) slot = RankSlot(pile.BottomCard().value);
    }
    for (Pile& pile : Stacks(foundations)) pile.baseNum = slot;
  }
};

}  // namespace

BAIZE_GAME(Chessboard)

}  // namespace baize::games
