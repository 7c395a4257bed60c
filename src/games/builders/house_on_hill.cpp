#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// House on the Hill: two packs lie open in fans, and each suit climbs from an Ace and falls from a King.
class HouseOnHill final : public FanGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_lr_half_ace_to_king, help_ws_suit_adj,
                                       help_ws_single_move, help_gen_empty_none};

  void AddGameItems() override {
    UpdateReqSize(900, 774);
    gameHelpText = helpText;
    foundations = {0, 7};
    AddPiles(Row{.count = 4, .x = 124, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             OpenFoundation().DropIf(NoTwinStart(foundations)));
    AddPiles(Row{.count = 4, .x = 456, .y = 6, .pitch = 83}, RankSlot(KING), SQUARED,
             OpenFoundation(Drop::DESC_SUIT, DropEmpty::KING).DropIf(NoTwinStart(foundations)));
    AddHelpLabel(help_lbl_foundations, foundations.first, foundations.last);
    AddFans(35, 6, Slot::OUTLINE, BuildSingly(Drop::ADJ_SUIT, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override { DealOut(MakeMergedPacks(), {.eachWorking = FAN_SIZE}); }
};

}  // namespace

BAIZE_GAME(HouseOnHill)

}  // namespace baize::games
