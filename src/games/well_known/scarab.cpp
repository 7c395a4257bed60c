/*
 * Uses the Spider base for both board and deal. Suits::ANY lets a run count whatever its suits
 * are, and the deal is given two merged packs and the number of hidden cards.
 */
#include "games/common/bases/spider_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Scarab: Spider in which suits do not matter.
class Scarab final : public SpiderGame {
  static constexpr int HIDDEN_CARDS = 5;
  static constexpr std::array helpText{help_objective,   help_obj_remove_all, help_obj_2pack,         help_rules,
                                       help_ws_any_desc, help_ws_multi_move,  help_gen_empty_any_seq, help_ws_scarab,
                                       help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpiderBoard({.runs = Suits::ANY});
  }

  void AddItemContents() override { DealSpider(MakeMergedPacks(), HIDDEN_CARDS); }
};

}  // namespace

BAIZE_GAME(Scarab)

}  // namespace baize::games
