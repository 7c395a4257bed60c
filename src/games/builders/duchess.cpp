/*
 * Sets up a one-pack game whose start rank is not stored but read from the foundations whenever it
 * is needed. StartCard supplies it both to the drop rule, which limits what an empty foundation
 * takes, and to PostAction, which updates the mark on the foundation slots. The working piles wrap
 * from Ace to King, since the start rank may be any.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Duchess: Canfield with four reserve fans, where the first card that you play to a foundation sets the start rank.
class Duchess final : public BuildingGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,        help_fnd_same_start, help_fnd_then_suit_asc,
      help_gen_wrap_king, help_ws_alt_color_desc,      help_gen_wrap_ace, help_ws_multi_move,  help_gen_empty_any_seq,
      help_res_begin_3s,  help_res_move_fnd_ws,        help_stk_turn_1,   help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(599, 411);
    gameHelpText = helpText;
    // With no foundation begun, any rank passes. Once a Seven has been played, the other empty
    // foundations accept only Sevens.
    const auto hasStartRank = [this](const DropAttempt& drop) {
      return !StartCard() || drop.card.value == StartCard().value;
    };
    AddFoundations(Row{.count = 4, .x = BySide({.left = 261, .right = 6}), .y = 6, .pitch = 83},
                   RoundFoundation().SetTake(Take::SINGLE).DropIf(WhenEmpty(hasStartRank)), Slot::FOUNDATION);
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 513}), 6}), {.redeals = 1});
    AddWorkingPiles(Row{.count = 4, .x = BySide({.left = 261, .right = 6}), .y = 117, .pitch = 83}, South(6),
                    RunsInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::ANY));
    AddReserve(
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 6, .right = 357}), .y = 165, .pitchX = 118, .pitchY = 108},
        Slot::ABSENT, East(2));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // The working piles get their cards before the reserve: 4 + 12 of 52 cards are laid out, which
    // leaves 36 for the stock.
    DealEach(deck, Stacks(working), {.up = 1});
    DealOut(deck, {.eachReserve = 3});
  }

  void PostAction(GameAction action) override {
    BuildingGame::PostAction(action);
    const Card start = StartCard();
    // The slots are set anew after each action, so they return to the plain mark if the only
    // foundation card is taken back.
    for (Pile& pile : Stacks(foundations)) pile.baseNum = start ? RankSlot(start.value) : Slot::FOUNDATION;
  }

  // No card while every foundation is empty.
  Card StartCard() const {
    // The first pile with cards is enough, because they all begin with the same rank.
    for (const Pile& pile : Stacks(foundations)) {
      if (!pile.IsEmpty()) return pile.BottomCard();
    }
    return {};
  }
};

}  // namespace

BAIZE_GAME(Duchess)

}  // namespace baize::games
