/*
 * Sizes the shared big Klondike board for two packs and deals through the same base, then limits
 * the redeals after each action.
 */
#include "games/common/bases/big_klondike_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Gargantua: two-pack Klondike, turned singly with one redeal.
class Gargantua final : public BigKlondikeGame {
  // This sets the board only; the deal calls MakeMergedPacks() without a count.
  static constexpr int PACKS = 2;
  static constexpr int REDEALS = 1;

  void AddGameItems() override {
    gameHelpText = TWO_PACK_ONE_REDEAL_HELP;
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
