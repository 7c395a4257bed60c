/*
 * Sets up a one-pack game without a stock: four Aces start the foundations and the other 48 cards
 * fill twelve columns of four.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Martha: twelve columns of four in which every other card is hidden; a space takes one card, never a run.
class Martha final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations,   help_rules, help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_any_single_card};

  void AddGameItems() override {
    UpdateReqSize(930, ByShape({.portrait = 709, .landscape = 517}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 305, .y = 7, .pitch = 83}, OpenFoundation(), Slot::FOUNDATION);
    // This test applies to empty columns only. A red Six and black Five may move together onto a
    // black Seven, but either must go alone into a space, although DropEmpty::ANY accepts any rank
    // there.
    const auto isOneCard = [](const DropAttempt& drop) { return drop.drag.GetSize() == 1; };
    AddWorkingPiles(Row{.count = 12, .x = 6, .y = 127, .pitch = 77}, South(ByShape({.portrait = 15, .landscape = 9})),
                    BuildAltColorRuns(DropEmpty::ANY).SetClick(Click::SHOW).DropIf(WhenEmpty(isOneCard)));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithRank(Stacks(foundations), ACE);
    Pile deck = MakeDeck(TWO, KING);
    for (Pile& column : Stacks(working)) {
      // The sequence ends with a face-up card, so each column starts with its top card showing and
      // ready to play.
      for (const Face face : {Face::DOWN, Face::UP, Face::DOWN, Face::UP}) deck.Move(column, 1, MoveOrder::SAME, face);
    }
  }
};

}  // namespace

BAIZE_GAME(Martha)

}  // namespace baize::games
