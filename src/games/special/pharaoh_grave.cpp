/*
 * Builds a two-pack solitaire on a grid of four rows and seven columns, where seven Kings form a
 * pyramid, an Ace lies below its middle, and cells fill the other places. PyramidRow fixes the
 * shape, and the layout, the cells and the suits of the Kings are all worked out from it. The King
 * piles build down and the Ace pile builds up, which takes in all 104 cards in eight piles of
 * thirteen.
 */
#include <cstdlib>

#include "games/common/bases/building_game.h"
#include "games/common/figures.h"

namespace baize::games {
namespace {

// Pharaoh's Grave: seven Kings form a pyramid over one Ace, and twenty cells feed them.
class PharaohGrave final : public BuildingGame {
  static constexpr PileGroup PYRAMID{0, 6};
  static constexpr int GRAVE = 7;
  static constexpr PileGroup CELLS{8, 27};
  static constexpr int ROWS = 4;
  static constexpr int MIDDLE = 3;
  // Indexed by pyramid row, so the King at the top is a Heart and the two at the bottom corners
  // are Clubs.
  static constexpr std::array SUIT_ORDER{Suit::HEART, Suit::SPADE, Suit::DIAMOND, Suit::CLUB};
  static constexpr std::array helpText{help_objective,  help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,      help_fnd_pharaoh_grave,      help_cell_any_one,
                                       help_stk_turn_1, help_stk_redeal_none};

  static Place At(int column, int row) { return {6 + ShiftForWideStock(172) + 83 * column, 6 + 108 * row}; }
  // Gives rows 3, 2, 1, 0, 1, 2, 3 for columns 0 to 6.
  static int PyramidRow(int column) { return std::abs(column - MIDDLE); }

  // Walks the grid row by row and skips the seven Kings and the grave. That leaves 6, 5, 5 and 4
  // places, the twenty that CELLS spans, and this order also decides which cells the labels are
  // tied to.
  static Places CellPlaces() {
    Places places;
    for (int row = 0; row < ROWS; ++row) {
      for (int column = 0; column < PYRAMID.Count(); ++column) {
        const bool isGrave = row == ROWS - 1 && column == MIDDLE;
        if (row != PyramidRow(column) && !isGrave) places.push_back(At(column, row));
      }
    }
    return places;
  }

  void AddGameItems() override {
    UpdateReqSize(ByShape({.portrait = 587, .landscape = 759}), ByShape({.portrait = 561, .landscape = 450}));
    gameHelpText = helpText;
    Places pyramid;
    for (int column = 0; column < PYRAMID.Count(); ++column) pyramid.push_back(At(column, PyramidRow(column)));
    AddPiles(pyramid, RankSlot(KING), SQUARED, Foundation(Drop::DESC_SUIT, DropEmpty::KING));
    AddStack(At(MIDDLE, ROWS - 1), RankSlot(ACE), SQUARED, Foundation());
    AddPiles(CellPlaces(), Slot::OUTLINE, SQUARED, Cell());
    AddHelpLabel(help_lbl_cells, CELLS[0], CELLS[7]);
    AddHelpLabel(help_lbl_cells, CELLS[4], CELLS[10]);
    AddHelpLabel(help_lbl_cells, CELLS[13], CELLS[13]);
    const int y = ByShape({.portrait = 450, .landscape = 168});
    AddWasteAndStock({.stock = {ByShape({.portrait = BySide({.left = 213, .right = 299}),
                                         .landscape = BySide({.left = 6, .right = 673})}),
                                y},
                      .waste = {ByShape({.portrait = BySide({.left = 299, .right = 213}),
                                         .landscape = BySide({.left = 92, .right = 587})}),
                                y}});
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    // The pile index doubles as the column, which works because PYRAMID starts at 0.
    for (Pile& pile : Stacks(PYRAMID)) pile.Add({SUIT_ORDER[PyramidRow(pile.index)], KING});
    Stack(GRAVE).Add({SUIT_ORDER[0], ACE});
    Pile deck = MakeDeck(TWO, QUEEN);
    DealRest(MakeDeck(TWO, QUEEN), deck);
    // The one King and the seven Aces that are not laid out.
    deck.Add({SUIT_ORDER[0], KING});
    // Starting at 1 leaves out the Heart Ace that lies in the grave. The remainder then runs 1, 2,
    // 3, 0, 1, 2, 3, which adds one Heart and two of each other suit. The pack now has 88 + 1 + 7
    // = 96 cards, 20 for the cells and 76 for the stock.
    for (size_t i = 1; i < 2 * SUIT_ORDER.size(); ++i) deck.Add({SUIT_ORDER[i % SUIT_ORDER.size()], ACE});
    deck.Shuffle();
    DealEach(deck, Stacks(CELLS), {.up = 1});
    deck.Shuffle();
    DealRest(deck, Stack(stock));
  }
};

}  // namespace

BAIZE_GAME(PharaohGrave)

}  // namespace baize::games
