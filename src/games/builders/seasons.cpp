#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Four Seasons: five piles in a cross feed the foundations in its corners, in one pass through the stock.
class Seasons final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules,       help_fnd_same_start,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_ws_any_desc, help_gen_wrap_ace,
      help_ws_single_move,    help_gen_empty_any_card,     help_stk_turn_1,  help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddCrossBoard({.foundation = SameStartFoundation(),
                   .foundationSlot = Slot::FOUNDATION,
                   .working = SinglesInOrder(DOWN_ANY_SUIT_WRAPPED, DropEmpty::ANY)});
    showsStartRank = true;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Seasons)

}  // namespace baize::games
