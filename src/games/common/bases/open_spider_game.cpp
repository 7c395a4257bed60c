/*
 * Builds a board of working piles alone and, after each action, takes completed runs off it. The
 * Curds and Whey board reuses the general one, adding a test for lifting cards and another for
 * dropping them, which both accept a suit run or cards of one rank.
 */
#include "games/common/bases/open_spider_game.h"

#include "games/common/game.h"

namespace baize::games {
namespace {

constexpr Sequence SUIT_RUN{Direction::DOWN, Suits::SAME};
constexpr Sequence ONE_RANK{.direction = Direction::DOWN, .step = 0};
constexpr std::array CURDS_HELP{help_objective,         help_obj_remove_all,      help_rules,
                                help_ws_curds_and_whey, help_ws_curds_and_whey_2, help_gen_empty_king_seq,
                                help_ws_spider};

// The lifted cards must be wholly of one kind. The 9 and 8 of Spades with the 8 of Hearts on them
// are neither, as the 9 breaks the rank and the Heart the suit.
bool IsSuitRunOrOneRank(const TakeAttempt& take) {
  const auto cards = take.source.TopCards(take.num);
  return SUIT_RUN.IsRun(cards) || ONE_RANK.IsRun(cards);
}

bool FollowsSuitOrRank(const DropAttempt& drop) {
  // An empty pile passes here, which leaves the choice to the DropEmpty::KING setting.
  return !drop.top || SUIT_RUN.Follows(drop.card, drop.top) || ONE_RANK.Follows(drop.card, drop.top);
}

}  // namespace

void OpenSpiderGame::AddOpenSpiderBoard(const Measures& measures, const RuleSettings& working) {
  const int spread = ByShape({.portrait = measures.uprightSpread, .landscape = 12});
  UpdateReqSize(6 + 77 * measures.piles, 108 + 32 * spread);
  const PileGroup piles = AddPiles(Row{.count = measures.piles, .x = 6, .y = 6, .pitch = 77}, Slot::OUTLINE,
                                   South(spread), working, help_lbl_working_stacks);
  // `useEmpty` follows the rule of the piles, so it is false for the Curds board, where only Kings
  // fill a gap.
  SetCompleter<SpiderCompleter>(
      SpiderCompleter::Settings{.piles = piles, .useEmpty = working.dropEmpty == DropEmpty::ANY});
}

void OpenSpiderGame::AddCurdsBoard(const Measures& measures) {
  gameHelpText = CURDS_HELP;
  AddOpenSpiderBoard(
      measures, BuildRuns(Take::ANY, Drop::ANY, DropEmpty::KING).TakeIf(IsSuitRunOrOneRank).DropIf(FollowsSuitOrRank));
}

void OpenSpiderGame::PostAction(GameAction action) {
  CardGame::PostAction(action);
  // Stacks() can stand for the working piles because the board adds no others.
  RemoveFullRuns(Stacks());
}

}  // namespace baize::games
