#include "games/common/game.h"

namespace baize::games {
namespace {

// Three Pharaohs: the whole pack lies in three pyramids, to be cleared in pairs that total thirteen.
class ThreePharaohs final : public CardGame {
  static constexpr int GOAL = 13;
  static constexpr int PITCH = 80;
  static constexpr std::array helpText{help_objective,       help_obj_remove_all,   help_rules,
                                       help_mch_pair_13,     help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_mch_covered_pair};

  // `corner` is the top left of its outline with the stock on the right. With the stock on the left it is mirrored.
  PileGroup MakePyramid(int rows, Place corner, CardRules& rules) {
    const int apex = corner.x + PITCH * (rows - 1) / 2;
    const int mirrored = static_cast<int>(BoardSize().width) - apex - Card::WIDTH;
    return AddPiles(
        Triangle{
            .rows = rows, .x = BySide({.left = mirrored, .right = apex}), .y = corner.y, .pitchX = PITCH, .pitchY = 32},
        Slot::ABSENT, ONE_SPOT, rules);
  }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 689, .landscape = 809}), ByShape({.portrait = 644, .landscape = 481}));
    gameHelpText = helpText;
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    const PileGroup first = MakePyramid(6, ByShape<Place>({.portrait = {6, 111}, .landscape = {6, 6}}), rules);
    const PileGroup second = MakePyramid(6, ByShape<Place>({.portrait = {172, 382}, .landscape = {332, 219}}), rules);
    const PileGroup third = MakePyramid(4, ByShape<Place>({.portrait = {372, 6}, .landscape = {492, 6}}), rules);
    AddHelpLabel(help_lbl_pyramid, first[7], first[8]);
    AddHelpLabel(help_lbl_pyramid, second[7], second[8]);
    AddHelpLabel(help_lbl_pyramid, third[4], third[4]);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(ThreePharaohs)

}  // namespace baize::games
