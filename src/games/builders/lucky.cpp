#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Lucky Thirteen: thirteen squared piles of four are built in any suit, and only a King may fill a space.
class Lucky final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_king_only};

  void AddGameItems() override {
    UpdateReqSize(436, 459);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 49, .y = 6, .pitch = 83});
    const auto ofThree = [](int x) { return Column{.count = 3, .x = x, .y = 126, .pitch = 111}; };
    const auto ofTwo = [](int x) { return Column{.count = 2, .x = x, .y = 126, .pitch = 222}; };
    working = AddPiles(Join({ofThree(6), ofTwo(92), ofThree(178), ofTwo(264), ofThree(350)}), Slot::OUTLINE, SQUARED,
                       BuildSingly(Drop::DESC_ANY, DropEmpty::KING));
    for (const int pile : {working[5], working[7]}) AddHelpLabel(help_lbl_working_stacks, pile, pile);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Lucky)

}  // namespace baize::games
