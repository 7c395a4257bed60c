#include "games/common/bases/open_layout_game.h"

namespace baize::games {
namespace {

// Canister: the whole pack lies in eight columns, between which runs move in any suit.
class Canister final : public OpenLayoutGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_multi_move, help_gen_empty_any_seq};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddCastleBoard(BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealCounts(deck, Stacks(working), {7, 7, 7, 7, 6, 6, 6, 6});
  }
};

}  // namespace

BAIZE_GAME(Canister)

}  // namespace baize::games
