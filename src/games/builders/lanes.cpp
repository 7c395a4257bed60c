/*
 * Sets up a one-pack game with a stock and waste, fitting one layout to both screen shapes and to
 * either side for the stock.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Lanes: six piles of three are built in alternating colours, one card at a time, with one redeal.
class Lanes final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    const int width = ByShape({.portrait = 525, .landscape = 531});
    UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
    // Positions hang on the width so that the two groups can change sides. In portrait the
    // foundations start at 525 - 338 = 187 with the stock group placed from 6, or at 6 with that
    // group placed from 525 - 86 = 439.
    AddFoundations(Row{.count = 4, .x = BySide({.left = width - 338, .right = 6}), .y = 6, .pitch = 83});
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = width - 86}), 6}), {.redeals = 1});
    AddWorkingPiles(Row{.count = 6,
                        .x = ByShape({.portrait = 12, .landscape = 15}),
                        .y = ByShape({.portrait = 127, .landscape = 117}),
                        .pitch = 86},
                    South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY).SetClick(Click::SHOW));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(foundations), ACE, {Suit::SPADE, Suit::HEART, Suit::CLUB, Suit::DIAMOND});
    // The Aces are already on the foundations, so the deck starts at Two: of its 48 cards the
    // piles take 6 x 3 = 18, and 30 are left.
    DealOut(MakeDeck(TWO, KING), {.eachWorking = 3});
  }
};

}  // namespace

BAIZE_GAME(Lanes)

}  // namespace baize::games
