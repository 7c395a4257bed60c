#include "games/common/big_klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Gargantua: two-pack Klondike, turned singly with one redeal.
class Gargantua final : public BigKlondikeGame {
  static constexpr int PACKS = 2;
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_king_seq,     help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddBigKlondikeBoard(PACKS, Click::DEAL1);
  }

  void AddItemContents() override { DealBigKlondike(MakeMergedPacks()); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(StockPile(), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Gargantua)

}  // namespace baize::games
