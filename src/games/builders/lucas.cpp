#include "games/common/building_game.h"

namespace baize::games {
namespace {

// Lucas: Forty Thieves on thirteen piles of three, with the Aces already on the foundations.
class Lucas final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
      help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(1007, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = BySide({.left = 332, .right = 15}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 15, .right = 912}), 6}));
    AddWorkingPiles(Row{.count = 13, .x = 6, .y = 126, .pitch = 77}, South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), ACE, {Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB});
    DealOut(MakePacksWithoutAces(), {.eachWorking = 3});
  }
};

}  // namespace

BAIZE_GAME(Lucas)

}  // namespace baize::games
