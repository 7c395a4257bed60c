/*
 * Deals two packs into two rows of eight single cards with eight reserve piles of eleven between
 * them, and builds eight foundations from these. PostAction refills a gap from the reserve in the
 * same column, so a gap still open when the player clicks is one whose reserve has run out.
 * ReserveRules then lets a click on another reserve pile fill it. The pile groups depend on the
 * order of the Add calls: foundations, upper row, lower row, reserve.
 */
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Heads and Tails: two rows built up or down in suit, each gap filled from the reserve pile between them.
class HeadsTails final : public CardGame {
  static constexpr PileGroup WORKING{8, 23};
  static constexpr PileGroup HEADS{8, 15};
  static constexpr PileGroup TAILS{16, 23};
  static constexpr PileGroup RESERVE{24, 31};
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_lr_half_ace_to_king,
                                       help_ws_suit_adj,
                                       help_ws_single_move,
                                       help_res_begin_11s,
                                       help_res_heads_tails,
                                       help_res_heads_tails_2};

  // A gap whose own reserve pile is spent is filled by a touch on any other.
  struct ReserveRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      const PileRange working = game.Stacks(WORKING);
      // The search runs upwards from pile 8, so gaps in the upper row are served before those in
      // the lower one, left to right, one card for each click.
      const auto gap = std::ranges::find_if(working, &Pile::IsEmpty);
      if (stack.IsEmpty() || gap == working.end()) return ClickResult::NONE;
      stack.MoveTop(*gap);
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(676, 459);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 12, 83, Foundation().DropIf(NoTwinStart(EIGHT_FOUNDATIONS)));
    CardRules& working = AddRules(SinglesInOrder(NEIGHBOUR_IN_SUIT_WRAPPED, DropEmpty::NONE));
    for (const int y : {123, 339}) {
      AddPiles(Row{.count = 8, .x = 12, .y = y, .pitch = 83}, Slot::OUTLINE, SQUARED, working, help_lbl_working_stacks);
    }
    AddPiles(Row{.count = 8, .x = 12, .y = 231, .pitch = 83}, Slot::OUTLINE, SQUARED, AddRules<ReserveRules>(),
             help_lbl_reserve);
    SetCompleter<KlondikeCompleter>().SetReqEmpty(RESERVE);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Each round uses 1 + 1 + 11 cards, so eight rounds use up the 104.
    for (int i = 0; i < RESERVE.Count(); ++i) {
      deck.MoveTop(Stack(HEADS[i]));
      deck.MoveTop(Stack(TAILS[i]));
      Deal(deck, Stack(RESERVE[i]), {.up = 11});
    }
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // The two rows share the reserves by column: i = 3 and i = 11 are piles 11 and 19, and both
    // draw on pile 27. If that has one card left, the upper row gets it.
    for (int i = 0; i < WORKING.Count(); ++i) RefillSpaces(*this, WORKING[i], {RESERVE[i % RESERVE.Count()]});
  }
};

}  // namespace

BAIZE_GAME(HeadsTails)

}  // namespace baize::games
