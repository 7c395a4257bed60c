#include "games/common/bases/holding_game.h"
#include "games/common/calculation.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Colors: build in colour from a Two, a Three, a Four and a Five, with the help of six holding piles.
class Colors final : public HoldingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_colors,      help_fnd_colors_2,
      help_gen_wrap_king, help_ws_from_stock,          help_ws_no_move, help_stk_turn_1_only, help_stk_redeal_none};

  // The Two and the Four share one colour, the Three and the Five the other.
  static bool StartsInItsColor(const DropAttempt& drop) {
    return drop.card.value == TWO + drop.target.index &&
           std::ranges::all_of(drop.game.Stacks(FOUNDATIONS), [&drop](const Pile& other) {
             const bool partners = other.index % 2 == drop.target.index % 2;
             return other.IsEmpty() || (other.BottomCard().Color() == drop.card.Color()) == partners;
           });
  }

  void AddGameItems() override {
    gameHelpText = helpText;
    AddRowBoard(Foundation(Drop::ANY, DropEmpty::ANY)
                    .DropIf(HoldsAtMost(SUIT_SIZE))
                    .DropIf(Builds({Direction::UP, Suits::SAME_COLOR, Wrap::YES}))
                    .DropIf(WhenEmpty(StartsInItsColor)));
    ShowRisingRanks(Stacks(FOUNDATIONS), TWO);
  }
};

}  // namespace

BAIZE_GAME(Colors)

}  // namespace baize::games
