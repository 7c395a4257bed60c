#include "games/common/game.h"
#include "games/common/spider_game.h"

namespace baize::games {
namespace {

// Spider with two full packs.
class Spider4 final : public SpiderGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_remove_all,    help_obj_2pack, help_rules,      help_ws_any_desc,
      help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider, help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpiderBoard();
  }

  void AddItemContents() override { DealSpider(MakeDeck(2)); }
};

}  // namespace

BAIZE_GAME(Spider4)

}  // namespace baize::games
