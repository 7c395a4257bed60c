#include "games/common/open_layout_game.h"

namespace baize::games {
namespace {

// Castle: eight open columns under the four Aces are built in any suit, one card at a time.
class Castle final : public OpenLayoutGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_single_move, help_gen_empty_any_card};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddCastleBoard(BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithShuffledAces(Stacks(foundations));
    DealOut(MakeDeck(TWO, KING), {.eachWorking = 6});
  }
};

}  // namespace

BAIZE_GAME(Castle)

}  // namespace baize::games
