/*
 * A card may be laid on the 7 by 7 grid only if Fits finds that it closes no stretch with an odd
 * total. CardTotal supplies the sums by walking outward from the space through Neighbour, which
 * relies on the grid being piles 0 to 48, numbered row by row. Cards come from two open side
 * piles, one of courts and one of numbers. After a move PostAction turns the courts on the grid
 * face down and, when a single space is left, spreads the remaining cards over all four side
 * piles.
 */
#include <optional>

#include "games/common/game.h"

namespace baize::games {
namespace {

// Crossword: fill a square so that every stretch of number cards has an even total. The court cards are its blocks.
class Crossword final : public CardGame {
  static constexpr int SIDE = 7;
  static constexpr PileGroup GRID{0, 48};
  static constexpr int CENTRE = 24;
  static constexpr PileGroup SIDE_PILES{49, 52};
  static constexpr int COURTS = 49;
  static constexpr int NUMBERS = 51;
  static constexpr std::array helpText{help_objective,      help_obj_crossword,  help_rules,         help_ws_crossword,
                                       help_ws_crossword_2, help_ws_crossword_3, help_ws_crossword_4};

  struct Offset {
    int columns;
    int rows;
  };
  static constexpr Offset LEFT{-1, 0};
  static constexpr Offset RIGHT{1, 0};
  static constexpr Offset ABOVE{0, -1};
  static constexpr Offset BELOW{0, 1};
  static constexpr std::array ADJACENT{LEFT, RIGHT, ABOVE, BELOW};
  static constexpr std::array DIAGONAL{Offset{-1, -1}, Offset{1, -1}, Offset{-1, 1}, Offset{1, 1}};

  static bool IsBlock(Card card) { return card.value >= JACK; }

  // None beyond the edge.
  const Pile* Neighbour(const Pile& space, Offset offset) const {
    const int column = space.index % SIDE + offset.columns;
    const int row = space.index / SIDE + offset.rows;
    // Column and row are checked separately because the index alone would run on into the next
    // row: the space to the right of 6 would be 7, at the far left.
    return std::min(column, row) >= 0 && std::max(column, row) < SIDE ? &Stack(SIDE * row + column) : nullptr;
  }

  Card CardBeside(const Pile& space, Offset offset) const {
    const Pile* neighbour = Neighbour(space, offset);
    return neighbour ? neighbour->TopCard() : Card{};
  }

  // Of the number cards from the space to the next block or the edge; none while an empty space lies between.
  std::optional<int> CardTotal(const Pile& space, Offset step) const {
    int total = 0;
    // The space itself is not counted. A 4, a 7 and then a King give 11, while a block or the edge
    // right beside the space gives 0.
    for (const Pile* next = Neighbour(space, step); next && !IsBlock(next->TopCard()); next = Neighbour(*next, step)) {
      if (next->IsEmpty()) return std::nullopt;
      total += next->TopCard().value;
    }
    return total;
  }

  // The card is not on the space yet, so its own value has to be added to the totals on either
  // side.
  bool Fits(Card card, const Pile& space) const {
    const auto touches = [&](Offset offset) { return static_cast<bool>(CardBeside(space, offset)); };
    // Touching at a corner is enough. The first card laid can meet this rule only because the deal
    // puts one in the centre.
    if (std::ranges::none_of(ADJACENT, touches) && std::ranges::none_of(DIAGONAL, touches)) return false;
    if (IsBlock(card)) {
      // A block may not lie directly beside another, and it ends the stretches on all four sides,
      // so each must be even. One that still has an empty space counts as 0 and passes, since it
      // can be put right later.
      return std::ranges::none_of(ADJACENT, [&](Offset step) {
        return IsBlock(CardBeside(space, step)) || CardTotal(space, step).value_or(0) % 2 != 0;
      });
    }
    // A line is judged only when it is closed both ways. With 9 before and 2 after, a 4 makes 15
    // and is refused. Between two blocks both sums are 0, so the card itself must be even.
    const auto closesOdd = [&](Offset back, Offset forth) {
      const std::optional<int> before = CardTotal(space, back);
      const std::optional<int> after = CardTotal(space, forth);
      return before && after && (*before + card.value + *after) % 2 != 0;
    };
    return !closesOdd(LEFT, RIGHT) && !closesOdd(ABOVE, BELOW);
  }

  void AddGameItems() override {
    UpdateReqSize(652, 720);
    gameHelpText = helpText;
    const auto fits = [this](const DropAttempt& drop) { return Fits(drop.card, drop.target); };
    AddPiles(Grid{.count = GRID.Count(),
                  .columns = SIDE,
                  .x = BySide({.left = 107, .right = 6}),
                  .y = 6,
                  .pitchX = 77,
                  .pitchY = 102},
             Slot::FOUNDATION, ONE_SPOT,
             RuleSettings().SetDrop(Drop::NONE, DropEmpty::ANY).SetFinishNum(1).DropIf(fits),
             help_lbl_working_spaces_v);
    AddPiles(Column{.count = 4, .x = BySide({.left = 6, .right = 566}), .y = 136, .pitch = 111}, Slot::BLANK, SQUARED,
             TopCardOnly().AlwaysFinished());
    Stack(COURTS).baseNum = Stack(NUMBERS).baseNum = Slot::ABSENT;
    AddHelpLabel(help_lbl_reserve, COURTS, COURTS);
    AddHelpLabel(help_lbl_stock, NUMBERS, NUMBERS);
  }

  void AddItemContents() override {
    // One number card goes to the centre, leaving 39 numbers and 12 courts for the 48 other
    // spaces.
    Pile numbers = MakeDeck(ACE, TEN);
    numbers.MoveTop(Stack(CENTRE));
    numbers.MoveAll(Stack(NUMBERS), MoveOrder::SAME, Face::UP);
    MakeDeck(JACK, KING).MoveAll(Stack(COURTS), MoveOrder::SAME, Face::UP);
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (action != GameAction::MOVE) return;
    for (Pile& space : Stacks(GRID)) {
      if (IsBlock(space.TopCard())) space.TurnTop(Face::DOWN);
    }
    // By now 48 of the 52 cards are on the grid, so four are left, one for each side pile.
    if (Stacks(GRID).CountEmpty() == 1) SpreadLastCards();
  }

  // For the last space the player may choose among all four cards that are left.
  void SpreadLastCards() {
    for (Pile& pile : Stacks(SIDE_PILES)) {
      // A source keeps its last card, which already has a pile to itself. With three courts and
      // one number, the two empty piles take a court each, and every pile ends with one card.
      Pile& source = Stack(Stack(COURTS).GetSize() > 1 ? COURTS : NUMBERS);
      if (pile.IsEmpty() && source.GetSize() > 1) source.MoveTop(pile);
    }
  }
};

}  // namespace

BAIZE_GAME(Crossword)

}  // namespace baize::games
