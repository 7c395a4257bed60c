/*
 * Lays out eighteen fans, deals them, and then reorders each fan so that its Kings lie at the
 * bottom before play starts.
 */
#include <vector>

#include "games/common/bases/fan_game.h"

namespace baize::games {
namespace {

// Shamrocks: fans are built up or down in any suit, but never hold more than three cards.
class Shamrocks final : public FanGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_shamrocks,           help_ws_single_move,
                                       help_gen_empty_none};

  void AddGameItems() override {
    UpdateReqSize(723, 450);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 4, .x = 201, .y = 6, .pitch = 83});
    AddWorkingPiles(Grid{.count = 18, .columns = 6, .x = 12, .y = 126, .pitchX = 118, .pitchY = 108}, East(2),
                    SinglesInOrder({Direction::UP_OR_DOWN}, DropEmpty::NONE).DropIf(HoldsAtMost(FAN_SIZE)),
                    Slot::ABSENT);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    DealOut(MakeDeck(), {.eachWorking = FAN_SIZE});
    for (Pile& fan : Stacks(working)) SinkKings(fan);
  }

  // Moves Kings to the bottom and keeps the other cards in their order, so 5, K, 9 from the bottom
  // up becomes K, 5, 9. A fan without a King is rebuilt unchanged.
  static void SinkKings(Pile& fan) {
    // The copy is needed because the fan is emptied before the cards are added back.
    std::vector<Card> cards(fan.Cards().begin(), fan.Cards().end());
    std::stable_partition(cards.begin(), cards.end(), [](Card card) { return card.value == KING; });
    fan.Delete(fan.GetSize());
    for (const Card card : cards) fan.Add(card);
  }
};

}  // namespace

BAIZE_GAME(Shamrocks)

}  // namespace baize::games
