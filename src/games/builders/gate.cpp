/*
 * Sets up a one-pack game with a card on each of ten reserve places and eight working piles, which
 * leaves 34 for the stock. The reserve is laid out row by row, so its two posts alternate in
 * number, and a test on each lift controls the order in which they empty. Runs in alternating
 * colours move between the rails, and a space takes any of them.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Gate: build on eight rails between two posts, each of which gives up its five cards from the bottom upward.
class Gate final : public BuildingGame {
  static constexpr int POSTS = 2;
  static constexpr std::array helpText{
      help_objective,  help_obj_all_to_foundations, help_rules,    help_fnd_ace_to_king,
      help_ws_gate,    help_gen_empty_any_seq,      help_res_gate, help_gen_empty_none,
      help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(682, 516);
    gameHelpText = helpText;
    const int x = BySide({.left = 184, .right = 6});
    AddFoundations(Row{.count = 4, .x = x + 83, .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 596}), 261}));
    // The place below in the same post is two numbers on: reserve[4] is free only once reserve[6]
    // is empty, and the bottom pair has nothing below. The test reads the reserve range when a
    // card is lifted, after the assignment that follows.
    const auto isLowest = [this](const TakeAttempt& take) {
      const int below = take.source.index + POSTS;
      return below > reserve.last || Stack(below).IsEmpty();
    };
    reserve = AddPiles(Grid{.count = 10, .columns = POSTS, .x = x, .y = 6, .pitchX = 415, .pitchY = 102}, Slot::OUTLINE,
                       ONE_SPOT, TopCardOnly().TakeIf(isLowest));
    for (int post = 0; post < POSTS; ++post)
      AddHelpLabel(help_lbl_gate_post_v, reserve[post], reserve[post + 3 * POSTS]);
    working = AddPiles(Grid{.count = 8, .columns = 4, .x = x + 83, .y = 117, .pitchX = 83, .pitchY = 201},
                       Slot::OUTLINE, South(3), BuildAltColorRuns(DropEmpty::ANY));
    AddHelpLabel(help_lbl_rail, working.first, working[3]);
    AddHelpLabel(help_lbl_rail, working[4], working.last);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachReserve = 1, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Gate)

}  // namespace baize::games
