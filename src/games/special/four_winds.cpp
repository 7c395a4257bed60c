/*
 * Surrounds four Ace foundations with four single-card spaces each and plays the rest of the pack
 * through a waste. A space finds its foundation by arithmetic on pile numbers, so the order in
 * which the winds and their spaces are added must stay in step. The spaces follow the layout of
 * the winds, which shifts as a whole with the screen shape.
 */
#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Four Winds: each Ace has four spaces about it that hold only its suit.
class FourWinds final : public BuildingGame {
  static constexpr int NORTH = 0;
  static constexpr int EAST = 1;
  static constexpr int SOUTH = 2;
  static constexpr int WEST = 3;
  static constexpr PileGroup SPACES{4, 19};
  static constexpr int SPACES_PER_WIND = 4;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_four_winds,          help_stk_turn_1,
                                       help_stk_redeal_once};

  static bool SuitsItsWind(const DropAttempt& drop) {
    // Spaces are numbered in fours from pile 4: pile 13 gives (13 - 4) / 4 = 2, the south
    // foundation. Its top card tells the suit, and without one any suit is let in.
    const Card top = drop.game.Stack((drop.target.index - SPACES.first) / SPACES_PER_WIND).TopCard();
    return !top || top.suit == drop.card.suit;
  }

  void AddGameItems() override {
    const int width = ByShape({.portrait = 580, .landscape = 793});
    UpdateReqSize(width, ByShape({.portrait = 624, .landscape = 492}));
    gameHelpText = helpText;
    const Places winds = PlacedFrom({255 + ShiftForWideStock(213), 198}, {{0, -192}, {248, 0}, {0, 192}, {-248, 0}});
    AddPiles(winds, RankSlot(ACE), ONE_SPOT, Foundation());
    LabelEach(*this, help_lbl_single_foundation, {NORTH, EAST, SOUTH, WEST});
    // The four groups must come in the order north, east, south, west to match the foundation
    // numbers.
    AddPiles(Join({PlacedFrom(winds[NORTH], {{-83, 0}, {-41, 108}, {41, 108}, {83, 0}}),
                   PlacedFrom(winds[EAST], {{0, -108}, {-83, -54}, {-83, 54}, {0, 108}}),
                   PlacedFrom(winds[SOUTH], {{-83, 0}, {-41, -108}, {41, -108}, {83, 0}}),
                   PlacedFrom(winds[WEST], {{0, -108}, {83, -54}, {83, 54}, {0, 108}})}),
             Slot::OUTLINE, ONE_SPOT, Cell().DropIf(SuitsItsWind));
    // Offsets 1 and 2 are the inner pair below the north Ace, and 9 and 10 the inner pair above
    // the south one.
    AddHelpLabel(help_lbl_working_spaces_v, SPACES[1], SPACES[2]);
    AddHelpLabel(help_lbl_working_spaces_v, SPACES[9], SPACES[10]);
    const int y = ByShape({.portrait = 513, .landscape = 381});
    AddWasteAndStock({.stock = {BySide({.left = 6, .right = width - 86}), y},
                      .waste = {BySide({.left = 92, .right = width - 172}), y}},
                     {.redeals = 1});
    working = SPACES;
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    StartWithSuits(Stacks({NORTH, WEST}), ACE, {Suit::SPADE, Suit::DIAMOND, Suit::CLUB, Suit::HEART});
    // The deal is given a count and no suits, so the sixteen cards it lays out need not match
    // their Aces. The other 32 are for the stock.
    DealOut(MakeDeck(TWO, KING), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(FourWinds)

}  // namespace baize::games
