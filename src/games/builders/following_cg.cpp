/*
 * Sets up a one-pack game that checks rank and suit separately. The built-in rules see to the
 * rank, up on foundations and down on working piles, while BreaksRound compares the suits of two
 * neighbouring cards. HasNextSuit applies it to a drop and KeepsTheRound to each pair in a lifted
 * run.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Following: on every pile the suits follow each other in a fixed round.
class FollowingCG final : public BuildingGame {
  // Club stands at both ends so that the step after Heart leads back to Club. The search stops at
  // the first Club, so the next entry always exists.
  static constexpr std::array SUIT_ROUND{Suit::CLUB, Suit::DIAMOND, Suit::SPADE, Suit::HEART, Suit::CLUB};
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_following,   help_fnd_following_2,        help_ws_following,
                                       help_fnd_following_2, help_ws_multi_move,          help_gen_empty_any_seq,
                                       help_stk_turn_1,      help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(545, ByShape({.portrait = 613, .landscape = 411}));
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = BySide({.left = 207, .right = 6}), .y = 6, .pitch = 83},
                   OpenFoundation(Drop::ASC_ANY).DropIf(HasNextSuit));
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 459}), 6}), {.redeals = 1});
    AddWorkingPiles(Row{.count = 6, .x = 18, .y = ByShape({.portrait = 127, .landscape = 117}), .pitch = 86},
                    South(ByShape({.portrait = 12, .landscape = 6})),
                    BuildRuns(Take::DESC_ANY, Drop::DESC_ANY, DropEmpty::ANY)
                        .SetClick(Click::SHOW)
                        .TakeIf(KeepsTheRound)
                        .DropIf(HasNextSuit));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override { DealOut(MakeDeck(), {.eachWorking = 1}); }

  static bool BreaksRound(Card under, Card card) {
    return card.suit != *std::next(std::ranges::find(SUIT_ROUND, under.suit));
  }

  // An empty pile has no suit to follow, so the drop is left to the other rules. On a Club only a
  // Diamond passes.
  static bool HasNextSuit(const DropAttempt& drop) { return !drop.top || !BreaksRound(drop.top, drop.card); }

  // Finding no broken pair means that the run may move, and a single card has no pair to break.
  static bool KeepsTheRound(const TakeAttempt& take) {
    const auto cards = take.source.TopCards(take.num);
    return std::ranges::adjacent_find(cards, BreaksRound) == cards.end();
  }
};

}  // namespace

BAIZE_GAME(FollowingCG)

}  // namespace baize::games
