#include "games/common/bases/rank_routing_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Salic Law: with the Queens banished, each King starts a new pile; build Ace to Jack in any suit.
class SalicLaw final : public KingRoutingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_salic_law, help_obj_no_queens, help_obj_2pack,       help_rules,
      help_fnd_salic_law, help_ws_salic_law,  help_stk_salic_law, help_stk_salic_law_2, help_stk_salic_law_3};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKingRoutingBoard(JACK);
  }

  // The Queens are banished.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.copies = 2, .without = QUEEN}; }
};

}  // namespace

BAIZE_GAME(SalicLaw)

}  // namespace baize::games
