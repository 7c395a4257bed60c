#include "games/common/bases/gaps_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Line Up: a small Gaps, from Ace to Five and without a shuffle.
class LineUp final : public CardGame {
  static constexpr GapRowRules::Rows ROWS{.columns = 6, .firstRank = ACE, .finishedSuits = Suits::ANY};
  static constexpr std::array helpText{help_objective, help_obj_lineup, help_rules, help_ws_lineup, help_ws_lineup_2};

  void AddGameItems() override {
    UpdateReqSize(468, 414);
    gameHelpText = helpText;
    AddPiles(Grid{.count = 24, .columns = ROWS.columns, .x = 6, .y = 6, .pitchX = 77, .pitchY = 102}, Slot::FOUNDATION,
             Squared(0), AddRules<GapRowRules>(GapSpace(), ROWS), help_lbl_working_spaces_v);
  }

  // The Sixes leave the game as they are dealt, and leave the gaps.
  std::optional<PartPacks> CardsInPlay() const override { return PartPacks{.toRank = SIX, .without = SIX}; }

  void AddItemContents() override {
    Pile deck = MakeDeck(ACE, SIX);
    DealAroundGaps(deck, Stacks(), SIX);
  }
};

}  // namespace

BAIZE_GAME(LineUp)

}  // namespace baize::games
