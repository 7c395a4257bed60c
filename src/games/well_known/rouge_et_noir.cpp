/*
 * Plays two packs towards two kinds of foundation. The player builds the first four card by card
 * within one colour, as KeepsToColors allows. The other four refuse every drop and are filled by
 * PostAction, which passes finished runs to StoreRun. Both kinds are held to PER_COLOR piles of
 * each colour.
 */
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Rouge et Noir: four foundations are built by colour, and four take whole runs in alternating colours.
class RougeEtNoir final : public CardGame {
  static constexpr PileGroup ACE_FOUNDATIONS{0, 3};
  static constexpr PileGroup RUN_FOUNDATIONS{4, 7};
  static constexpr PileGroup WORKING{8, 17};
  static constexpr int STOCK = 18;
  static constexpr int PER_COLOR = 2;
  static constexpr std::array helpText{
      help_objective,          help_obj_all_to_foundations, help_obj_2pack,         help_rules,
      help_fnd_rouge_noir,     help_fnd_rouge_noir_2,       help_ws_alt_color_desc, help_ws_multi_move,
      help_gen_empty_king_seq, help_ws_rouge_noir,          help_stk_deal_ws};

  static bool KeepsToColors(const DropAttempt& drop) {
    const CardColor color = drop.card.Color();
    // A started pile follows the colour of its top card. The count below matters only for an Ace
    // on an empty pile: with two red piles begun, a third red Ace is refused.
    if (drop.top) return drop.top.Color() == color;
    return std::ranges::count(drop.game.Stacks(ACE_FOUNDATIONS), color,
                              [](const Pile& pile) { return pile.BottomCard().Color(); }) < PER_COLOR;
  }

  void AddGameItems() override {
    const int foundationsX = BySide({.left = 151, .right = 30});
    UpdateReqSize(842, ByShape({.portrait = 714, .landscape = 522}));
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = foundationsX, .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             OpenFoundation(Drop::ASC_ANY).DropIf(KeepsToColors));
    // The offset 332 is 4 x 83, so these carry on the row above at the same pitch.
    AddPiles(Row{.count = 4, .x = foundationsX + 332, .y = 6, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             Foundation(Drop::NONE, DropEmpty::NONE));
    AddHelpLabel(help_lbl_foundations, ACE_FOUNDATIONS.first, RUN_FOUNDATIONS.last);
    AddPiles(Row{.count = 10, .x = 12, .y = 126, .pitch = 83}, Slot::OUTLINE,
             South(ByShape({.portrait = 15, .landscape = 9})), KlondikePiles(DropEmpty::KING), help_lbl_working_stacks);
    AddStack({BySide({.left = 30, .right = 720}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Hidden cards fall from seven to none over eight piles, each topped by one open card: 28 + 8
    // = 36. The ninth pile gets one open card and the tenth stays empty, which leaves 67 for the
    // stock.
    DealStairs(deck, Stacks({WORKING.first, WORKING[7]}), {.down = 7, .up = 1}, {.down = -1});
    Deal(deck, Stack(WORKING[8]), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    for (Pile& pile : Stacks(WORKING)) {
      if (HasFullRun(pile, Suits::ALT_COLOR)) StoreRun(pile);
    }
  }

  // A run has the colour of its King and Ace. One more than the foundations take of that colour stays where it is.
  void StoreRun(Pile& pile) {
    // King and Ace are twelve steps apart, an even number, so in an alternating run they share a
    // colour and either can stand for the run.
    int sameColor = 0;
    for (Pile& foundation : Stacks(RUN_FOUNDATIONS)) {
      if (foundation.IsEmpty()) {
        // Runs fill the foundations from the left, so the first empty one ends the search and each
        // stored run has been counted by then. With two red runs stored, a third red one finds
        // sameColor at 2 and is not moved.
        if (sameColor < PER_COLOR) pile.Move(foundation, SUIT_SIZE, MoveOrder::SAME, Face::UP);
        return;
      }
      // MoveOrder::SAME keeps the King at the bottom of a stored run, while the Ace is on top of
      // the one still in play.
      if (foundation.BottomCard().Color() == pile.TopCard().Color()) ++sameColor;
    }
  }
};

}  // namespace

BAIZE_GAME(RougeEtNoir)

}  // namespace baize::games
