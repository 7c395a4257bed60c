#include "games/common/bases/building_game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Streets and Alleys: the whole pack lies in two wings of four rows, built in any suit one card at a time.
class StreetsAlleys final : public BuildingGame {
  void AddGameItems() override {
    UpdateReqSize(681, 447);
    gameHelpText = CASTLE_HELP;
    foundations =
        AddPiles(Column{.count = 4, .x = 305, .y = 6, .pitch = 108}, RankSlot(ACE), SQUARED, OpenFoundation());
    AddHelpLabel(help_lbl_foundations, foundations.first, foundations[2]);
    working = AddPiles(
        Join({Column{.count = 4, .x = 6, .y = 15, .pitch = 108}, Column{.count = 4, .x = 394, .y = 15, .pitch = 108}}),
        Slot::OUTLINE, East(12), BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    AddHelpLabel(help_lbl_working_stacks_v, working[1], working[3]);
    AddHelpLabel(help_lbl_working_stacks_v, working[5], working.last);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealCounts(deck, Stacks(working), {7, 7, 7, 7, 6, 6, 6, 6});
  }
};

}  // namespace

BAIZE_GAME(StreetsAlleys)

}  // namespace baize::games
