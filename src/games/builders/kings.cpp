/*
 * Builds a two-pack board without a stock and deals it card by card, since where a card lands
 * depends on what the foundation above shows at that moment.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Kings: suits do not matter, and a card that fits the foundation over its column goes there as it is dealt.
class Kings final : public BuildingGame {
  static constexpr int CARDS_EACH = 12;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_any_ace_to_king,    help_ws_any_adj,
                                       help_ws_single_move, help_gen_empty_any_card,     help_stk_kings};

  void AddGameItems() override {
    UpdateReqSize(679, 612);
    gameHelpText = helpText;
    AddFoundations(Row{.count = 8, .x = 12, .y = 6, .pitch = 83}, Foundation(Drop::ASC_ANY));
    AddWorkingPiles(Row{.count = 8, .x = 12, .y = 126, .pitch = 83}, South(12),
                    SinglesInOrder({Direction::UP_OR_DOWN}, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // The Aces have to be down before the deal, which compares cards with each foundation's top
    // card.
    StartWithSuits(Stacks(foundations), ACE, {Suit::SPADE, Suit::HEART, Suit::DIAMOND, Suit::CLUB});
    Pile deck = MakePacksWithoutAces();
    for (int i = 0; i < working.Count(); ++i) {
      Pile& foundation = Stack(foundations[i]);
      // A card sent to the foundation still counts towards the twelve, so a column may end up
      // shorter, while 8 x 12 = 96 uses up the Ace-less packs exactly. On an Ace, a Two of any
      // suit goes up, and a Three dealt next follows it.
      for (int dealt = 0; dealt < CARDS_EACH; ++dealt) {
        deck.MoveTop(deck.TopCard().value == foundation.TopCard().value + 1 ? foundation : Stack(working[i]));
      }
    }
  }
};

}  // namespace

BAIZE_GAME(Kings)

}  // namespace baize::games
