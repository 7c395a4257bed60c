/*
 * Sets up foundations fed from a waste and reserves, where a card needs both the suit of its
 * foundation and the consent of the foundation to the left. The bottom card of the first
 * foundation fixes the rank that starts the others, and PostAction passes that rank on to the
 * display after each action.
 */
#include "games/common/bases/osmosis_game.h"

#include "games/common/pile_locks.h"

namespace baize::games {
namespace {

constexpr PileGroup FOUNDATIONS{0, 3};
constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_same_start,
                              help_fnd_osmosis,    help_res_begin_4s,           help_res_move_fnd, help_stk_turn_3,
                              help_stk_redeal_many};

bool SeepsFromTheLeft(const DropAttempt& drop) {
  // The first foundation has no neighbour to the left, so only the suit test limits it.
  if (drop.target.index == FOUNDATIONS.first) return true;
  const Pile& left = drop.game.Stack(drop.target.index - 1);
  // An empty foundation opens only with the rank at the bottom of its left neighbour; later cards
  // need their rank somewhere in that neighbour. If the left one holds 7, 2 and Jack, this one
  // starts with a 7 and can then take a 2 or a Jack.
  return drop.top ? HoldsRank(left, drop.card.value) : drop.card.value == left.BottomCard().value;
}

}  // namespace

void OsmosisGame::AddOsmosisBoard(int stockY, const Places& reserves, Spread reserveSpread) {
  gameHelpText = helpText;
  foundations = AddPiles(
      Row{.count = 4, .x = BySide({.left = 223, .right = 6}), .y = 6, .pitch = 77}, Slot::FOUNDATION, South(12),
      Foundation(Drop::ANY, DropEmpty::ANY).DropIf(HasSuitOfBottomCard).DropIf(SeepsFromTheLeft), help_lbl_foundations);
  AddWasteAndStock({.stock = {BySide({.left = 6, .right = 445}), stockY},
                    .waste = {BySide({.left = 92, .right = 332}), stockY + 9},
                    .wasteSpread = East(2)},
                   {.turn = Click::DEAL3, .redeals = StockUse::WITHOUT_LIMIT});
  AddReserve(reserves, Slot::OUTLINE, reserveSpread);
}

void OsmosisGame::AddItemContents() { DealOut(MakeDeck(), {.firstFoundation = 1, .eachReserve = 4}); }

void OsmosisGame::PostAction(GameAction action) {
  BuildingGame::PostAction(action);
  // While the first foundation is empty there is no starting rank to show.
  if (const Card start = Stack(FOUNDATIONS.first).BottomCard()) ShowRanksInTurn(Stacks(FOUNDATIONS), start.value);
}

}  // namespace baize::games
