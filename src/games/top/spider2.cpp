/*
 * Plays the shared Spider board with a reduced set of suits, so it also reports its own card
 * make-up.
 */
#include "games/common/bases/spider_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Spider with hearts and spades.
class Spider2 final : public SpiderGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_remove_all,    help_obj_spider2, help_rules,      help_ws_any_desc,
      help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider,   help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpiderBoard();
  }

  // This must agree with the deal below: 4 copies of 2 suits of 13 make 104 cards, as many as two
  // full packs.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.copies = 4, .suits = 2}; }

  void AddItemContents() override { DealSpider(MakeSuits({Suit::HEART, Suit::SPADE}, 4)); }
};

}  // namespace

BAIZE_GAME(Spider2)

}  // namespace baize::games
