/*
 * Thirteen piles of four cards share one running total of their top cards. PostAction works it out
 * after an action, takes one card from each pile when it reaches the goal, and then refreshes the
 * score shown on the board. An empty pile means that there is no total.
 */
#include <optional>
#include <string>

#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Ninety-One: move cards freely until the thirteen top cards total 91, and they leave.
class NinetyOne final : public CardGame {
  static constexpr PileGroup MIDDLE_ROW{4, 8};
  static constexpr int TOTAL_ITEM = 13;
  // One card of each rank makes 1 + 2 + ... + 13 = 91, so the pack holds 364 points, enough for
  // exactly four removals.
  static constexpr int GOAL = 91;
  static constexpr std::array helpText{help_objective,       help_obj_remove_all,   help_rules,
                                       help_ws_ninety_one,   help_ws_single_move,   help_gen_empty_any_card,
                                       help_ws_ninety_one_2, help_gen_jqk_11_to_13, help_ws_ninety_one_3};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 436, .landscape = 507}), ByShape({.portrait = 480, .landscape = 336}));
    gameHelpText = helpText;
    const Place corner = ByShape<Place>({.portrait = {6, 78}, .landscape = {41, 6}});
    AddPiles(Honeycomb{.x = corner.x, .y = corner.y, .pitchX = 86, .pitchY = 111}, Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::ANY, DropEmpty::ANY));
    AddHelpLabel(help_lbl_working_stacks, MIDDLE_ROW.first, MIDDLE_ROW.last);
    AddScoreItem(ByShape<Place>({.portrait = {218, 30}, .landscape = {BySide({.left = 472, .right = 35}), 54}}));
    AddHelpLabel(help_lbl_total, TOTAL_ITEM, TOTAL_ITEM);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(), {.up = 4});
  }

  // None while a pile is empty.
  std::optional<int> TotalScore() const {
    if (Stacks().CountEmpty() > 0) return std::nullopt;
    int total = 0;
    for (const Pile& pile : Stacks()) total += pile.TopCard().value;
    return total;
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // A missing total never equals the goal, so each pile has a card to give here.
    if (TotalScore() == GOAL) {
      for (Pile& pile : Stacks()) pile.Delete(1);
    }
    // The total is read again because a removal uncovers other cards or empties the piles, which
    // hides the score.
    const std::optional<int> total = TotalScore();
    scoreItems.front().visible = total.has_value();
    if (total) scoreItems.front().score = std::to_string(*total);
  }
};

}  // namespace

BAIZE_GAME(NinetyOne)

}  // namespace baize::games
