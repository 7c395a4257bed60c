/*
 * Lays out the ribs, the two reserves and the single card below them, then deals two packs so that
 * the stock gets what is left. The reserves ask at each attempt to take a card whether the pile
 * COCCYX is empty, so nothing has to be unlocked or stored.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Backbone: build on eight ribs; the two long reserves between them open once the card at their foot is played.
class Backbone final : public BuildingGame {
  // Pile numbers follow the order of the Add calls: 8 foundations, waste and stock, 8 ribs and 2
  // reserves take 0 to 19. A pile added before this one would make the number point elsewhere.
  static constexpr int COCCYX = 20;
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_obj_2pack,    help_rules,          help_fnd_ace_to_king,
      help_ws_backbone,    help_gen_empty_any_card,     help_res_backbone, help_gen_empty_none, help_stk_turn_1,
      help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(700, 585);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = 12, .y = 6, .pitch = 86}, Foundation());
    AddWasteAndStock(WasteBeside({BySide({.left = 41, .right = 579}), 308}), {.redeals = 1});
    const int x = BySide({.left = 313, .right = 55});
    // The pitch of 258 is three steps of 86, which leaves room for the reserves at x + 86 and x +
    // 172 between the ribs.
    working = AddPiles(Grid{.count = 8, .columns = 2, .x = x, .y = 129, .pitchX = 258, .pitchY = 111}, Slot::OUTLINE,
                       SQUARED, BuildSingly(Drop::DESC_SUIT, DropEmpty::ANY));
    AddHelpLabel(help_lbl_ribs, working.first, working[6]);
    AddHelpLabel(help_lbl_ribs, working[1], working.last);
    // The stack is looked up when a card is taken, so the test may be made here before that stack
    // is added.
    const auto isOpen = [this](const TakeAttempt&) { return Stack(COCCYX).IsEmpty(); };
    reserve = AddPiles(Row{.count = 2, .x = x + 86, .y = 129, .pitch = 86}, Slot::ABSENT, South(10),
                       TopCardOnly().TakeIf(isOpen), help_lbl_backbone);
    AddStack({x + 129, 481}, Slot::ABSENT, ONE_SPOT, TopCardOnly(), help_lbl_coccyx);
    SetCompleter<KlondikeCompleter>().SetReqEmpty(COCCYX);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    DealEach(deck, Stacks(working), {.up = 1});
    DealEach(deck, Stacks(reserve), {.up = 11});
    deck.MoveTop(Stack(COCCYX));
    // 8 + 22 + 1 cards are out by now, so 73 of the 104 go to the stock.
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Backbone)

}  // namespace baize::games
