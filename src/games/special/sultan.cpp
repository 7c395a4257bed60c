/*
 * Builds eight foundations in suit around a King that never takes a card, using two packs, eight
 * cells and a stock with two redeals. The starting cards come from a table indexed by foundation,
 * and the same cards are held back from the deck so that none appears twice. Since piles are found
 * by index, the foundations must be added first, then waste and stock, then the cells.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"
#include "games/common/laid_out_deals.h"

namespace baize::games {
namespace {

// Sultan: surround the King of hearts with his eight Queens.
class Sultan final : public BuildingGame {
  static constexpr PileGroup FOUNDATIONS{0, 8};
  static constexpr int ACE_PILE = 1;
  static constexpr int THRONE = 4;
  static constexpr PileGroup CELLS{11, 18};
  // Index 4 is the centre of the three-by-three grid. The seven outer Kings head piles of 13
  // cards, the Ace heads one of 12 and the throne stays at one: 7 * 13 + 12 + 1 = 104.
  static constexpr auto STARTS = std::to_array<Card>({{Suit::CLUB, KING},
                                                      {Suit::HEART, ACE},
                                                      {Suit::CLUB, KING},
                                                      {Suit::DIAMOND, KING},
                                                      {Suit::HEART, KING},
                                                      {Suit::DIAMOND, KING},
                                                      {Suit::SPADE, KING},
                                                      {Suit::HEART, KING},
                                                      {Suit::SPADE, KING}});
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_obj_2pack,    help_rules,      help_fnd_sultan,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_cell_any_one, help_stk_turn_1, help_stk_redeal_twice};

  // The throne has to count as finished from the start because it can never reach a Queen. The
  // other piles pass through every rank of their suit and end on the Queen, whether they began
  // with a King or an Ace.
  struct FoundationRules final : CardRules {
    bool IsFinished(CardGame& /*game*/, Pile& stack) override {
      return stack.index == THRONE || stack.TopCard().value == QUEEN;
    }
  };

  // Without this test the Ace of hearts would also fit on the King in the centre, since the
  // wrapped sequence runs from King to Ace.
  static bool SparesTheThrone(const DropAttempt& drop) { return drop.target.index != THRONE; }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 436, .landscape = 615}), ByShape({.portrait = 561, .landscape = 450}));
    gameHelpText = helpText;
    const int x = 6 + ShiftForWideStock(179);
    // The base settings accept any card, so it is the two added conditions that decide what may be
    // dropped.
    AddPiles(Grid{.count = 9, .columns = 3, .x = x + 86, .y = 61, .pitchX = 86, .pitchY = 111}, RankSlot(KING), SQUARED,
             AddRules<FoundationRules>(RuleSettings()
                                           .SetDrop(Drop::ANY, DropEmpty::ANY)
                                           .SetAutoDrop()
                                           .DropIf(SparesTheThrone)
                                           .DropIf(Builds(UP_IN_SUIT_WRAPPED))),
             help_lbl_foundations);
    // The grid gave all nine slots the King's marking, but this pile starts with an Ace.
    Stack(ACE_PILE).baseNum = RankSlot(ACE);
    const int y = ByShape({.portrait = 450, .landscape = 172});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 134, .right = 220}),
                                         .landscape = BySide({.left = 6, .right = 529})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 220, .right = 134}),
                                         .landscape = BySide({.left = 92, .right = 443})}),
                                y}},
                     {.redeals = 2});
    AddPiles(Grid{.count = 8, .columns = 2, .x = x, .y = 6, .pitchX = 344, .pitchY = 111}, Slot::OUTLINE, SQUARED,
             Cell());
    LabelEach(*this, help_lbl_cells, {CELLS[2], CELLS[3]});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    for (Pile& foundation : Stacks(FOUNDATIONS)) foundation.Add(STARTS[foundation.index]);
    // Kings are held back from both packs, but the Ace of hearts from only the first, as its twin
    // must still come into play. That leaves 104 - 9 = 95 cards: eight for the cells and 87 for
    // the stock.
    Pile deck = MakePacksByRank(
        2, [](Card card, int pack) { return card.value == KING || (pack == 0 && card == STARTS[ACE_PILE]); });
    DealEach(deck, Stacks(CELLS), {.up = 1});
    deck.Shuffle();
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(Sultan)

}  // namespace baize::games
