/*
 * Turns written cards into piles, plays touches on them through the play screen, and turns the
 * result back into text to compare. Deal has to come first, because Arrange, Tap and Drag all work
 * on the game it put on the screen. The two case runners deal afresh for each case, so a case does
 * not start from the piles of the one before. Whether a move counted is read from
 * GameState::currSeq before and after the touch.
 */
#include "support/game_test.h"

#include <sstream>

#include "games/catalogue.h"
#include "replay/legal_moves.h"

namespace baize {
namespace {

// A letter's place is its number, with '?' filling place 0: A is 1, T is 10, K is 13. The suits
// likewise run from 1 to 4 and are cast to Suit, so their order must match that enum.
constexpr std::string_view RANK_LETTERS = "?A23456789TJQK";
constexpr std::string_view SUIT_LETTERS = "?CDHS";

// Reads two letters after the optional minus and ignores the rest, which lets ParseCards pass a
// whole run. "-KC" gives rank 13, suit 1, face down. A word that is too short throws from at().
Card ParseCard(std::string_view word) {
  const bool down = word.starts_with('-');
  if (down) word.remove_prefix(1);
  const size_t rank = RANK_LETTERS.find(word.at(0));
  const size_t suit = SUIT_LETTERS.find(word.at(1));
  if (rank == std::string_view::npos || suit == std::string_view::npos) throw std::invalid_argument(std::string(word));
  return {static_cast<Suit>(suit), static_cast<int>(rank), down};
}

std::vector<Card> ParseCards(const std::string& text) {
  std::vector<Card> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    Card card = ParseCard(word);
    const size_t dots = word.find("..");
    const int last = dots == std::string::npos ? card.value : ParseCard(word.substr(dots + 2)).value;
    // Stops short of the last rank, which the line after adds. "KS..9S" adds 13 to 10 here and
    // then 9; a single card skips the loop. Runs may also rise, and they take suit and face from
    // their first card.
    for (; card.value != last; card.value += card.value < last ? 1 : -1) cards.push_back(card);
    cards.push_back(card);
  }
  return cards;
}

std::string Describe(std::span<const Card> cards) {
  std::string text;
  for (const Card card : cards) {
    if (!text.empty()) text += ' ';
    if (card.down) text += '-';
    text += {RANK_LETTERS[card.value], SUIT_LETTERS[static_cast<size_t>(card.suit)]};
  }
  return text;
}

std::string Describe(const char* game, const Position& position) {
  return std::string(game).append(" ").append(testing::PrintToString(position));
}

}  // namespace

GameTest::GameTest() {
  InstallCatalogue();
  GameState::Sync();
}

void GameTest::Deal(const std::string& game, uint64_t seed) {
  if (!GameFactory::GetGameClass(game)) throw std::invalid_argument("no such game: " + game);
  // Otherwise ExpectDrops could take a text left by the previous case for this one's.
  screen.toast.text.clear();
  screen.StartGame(game, DealKind::PLAY, seed);
}

void GameTest::Arrange(const Position& position) {
  for (const Pile& pile : Game().Stacks()) Set(pile.index, "");
  for (const auto& [pile, cards] : position) Set(pile, cards);
}

void GameTest::Set(int pile, const std::string& cards) {
  Stack(pile).Delete(Stack(pile).GetSize());
  for (const Card card : ParseCards(cards)) Stack(pile).Add(card);
  Stack(pile).UpdateCardImages();
}

bool GameTest::Tap(int pile) {
  const int before = GameState::currSeq;
  const std::optional<Point> point = FindTouchPoint(Game(), Stack(pile));
  EXPECT_TRUE(point) << "pile " << pile << " cannot be touched";
  if (point) screen.PointerDown(*point);
  screen.PointerUp();
  return GameState::currSeq != before;
}

bool GameTest::Drag(int from, int to, int count) {
  const int before = GameState::currSeq;
  // The drag takes hold of the lowest card that moves: with 5 cards and a count of 2, that is
  // index 3.
  EXPECT_TRUE(DragCard(screen, {from, Stack(from).GetSize() - count, to}))
      << "pile " << from << " or " << to << " cannot be touched";
  return GameState::currSeq != before;
}

void GameTest::ExpectDrops(const std::vector<DropCase>& cases) {
  for (const DropCase& test : cases) {
    SCOPED_TRACE(testing::Message() << Describe(test.game, test.position) << ' ' << test.from << " to " << test.to);
    Deal(test.game);
    Arrange(test.position);
    EXPECT_EQ(Drag(test.from, test.to, test.count), test.accepted);
    EXPECT_EQ(screen.toast.text, test.toast);
  }
}

void GameTest::ExpectTaps(const std::vector<TapCase>& cases) {
  for (const TapCase& test : cases) {
    SCOPED_TRACE(Describe(test.game, test.position));
    Deal(test.game);
    Arrange(test.position);
    for (const int pile : test.taps) Tap(pile);
    // The expected text is parsed and written again, so "KS..QS" compares as "KS QS". Piles not
    // named in `after` go unchecked.
    for (const auto& [pile, cards] : test.after) EXPECT_EQ(Cards(pile), Describe(ParseCards(cards))) << "pile " << pile;
  }
}

std::string GameTest::Cards(int pile) const { return Describe(Stack(pile).Cards()); }

std::vector<std::string> GameTest::Snapshot() const {
  std::vector<std::string> piles;
  for (const Pile& pile : Game().Stacks()) piles.push_back(pile.Pack());
  return piles;
}

}  // namespace baize
