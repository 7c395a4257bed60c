#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Wheatsheaf: each suit climbs from an Ace and falls from a King, fed by eight piles that are built either way.
class Wheatsheaf final : public ThievesGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_obj_2pack,  help_rules,          help_fnd_lr_half_ace_to_king,
      help_ws_suit_adj, help_gen_empty_any_card,     help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    foundations = {0, 7};
    AddPiles(Column{.count = 4, .x = CongressX(), .y = 6, .pitch = 111}, RankSlot(ACE), SQUARED,
             OpenFoundation().DropIf(NoTwinStart(foundations)));
    AddPiles(Column{.count = 4, .x = CongressX() + 86, .y = 6, .pitch = 111}, RankSlot(KING), SQUARED,
             OpenFoundation(Drop::DESC_SUIT, DropEmpty::KING).DropIf(NoTwinStart(foundations)));
    AddHelpLabel(help_lbl_foundations, foundations[1], foundations[5]);
    AddCongressBoard(Drop::ADJ_SUIT);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Wheatsheaf)

}  // namespace baize::games
