/*
 * Lays out a one-pack board for either orientation, with two rows of nine columns that must exist
 * before AddItemContents deals into them.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Scotch Patience: eighteen short columns built in any suit feed foundations that climb in alternating colours.
class Scotch final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_rules,         help_fnd_alt_color_ace_to_king,
      help_ws_any_desc, help_ws_single_move,         help_gen_empty_none};

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 695, .landscape = 781}), ByShape({.portrait = 587, .landscape = 466}));
    gameHelpText = helpText;
    AddFoundations(
        ByShape<Places>(
            {.portrait = Row{.count = 4, .x = 175, .y = 6, .pitch = 83},
             .landscape = Column{.count = 4, .x = BySide({.left = 691, .right = 4}), .y = 23, .pitch = 108}}),
        OpenFoundation(Drop::ASC_ALT_COLOR));
    // In landscape the foundations stand beside the columns: either the last column starts at 4 +
    // 8 × 75 = 604, before the foundations at 691, or the first starts at 90, past the foundations
    // at 4.
    const auto [x, y] = ByShape<Place>({.portrait = {4, 127}, .landscape = {BySide({.left = 4, .right = 90}), 6}});
    const int pitch = ByShape({.portrait = 77, .landscape = 75});
    AddWorkingRows(Row{.count = 9, .x = x, .y = y, .pitch = pitch},
                   Row{.count = 9, .x = x, .y = y + 230, .pitch = pitch}, South(4),
                   BuildSingly(Drop::DESC_ANY, DropEmpty::NONE));
    SetCompleter<KlondikeCompleter>();
  }

  // Eighteen columns of three would need 54 cards, so the 52 in the pack cannot fill them all.
  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 3}); }
};

}  // namespace

BAIZE_GAME(Scotch)

}  // namespace baize::games
