/*
 * Sets up the large Klondike base for three packs, with the stock dealing three cards at a click.
 */
#include "games/common/bases/big_klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Triple Klondike: three packs, turned in threes as often as you like.
class TripleKlond final : public BigKlondikeGame {
  // Used for both the board and the deal, which have to agree on the number of packs; three make
  // 156 cards.
  static constexpr int PACKS = 3;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_3pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_king_seq,     help_stk_turn_3,
                                       help_stk_redeal_many};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddBigKlondikeBoard(PACKS, Click::DEAL3);
  }

  void AddItemContents() override { DealBigKlondike(MakeDeck(PACKS)); }
};

}  // namespace

BAIZE_GAME(TripleKlond)

}  // namespace baize::games
