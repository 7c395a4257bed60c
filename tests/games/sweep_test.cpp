// What must hold for every game in the catalogue, in all four layouts. A new game gets these tests for nothing.
#include <algorithm>
#include <random>
#include <set>

#include "core/lang_utils.h"
#include "engine/deck.h"
#include "games/catalogue.h"
#include "replay/random_player.h"
#include "support/game_test.h"

namespace baize {
namespace {

// Long enough to get well into a game. The test of unreachable positions takes a quarter of it, 50
// touches.
constexpr int TOUCHES_PER_LAYOUT = 200;

// Each test runs once for every game name. The generator starts from its default seed in each new
// fixture, so a failing run can be repeated with the same deals and draws.
class Sweep : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Runs the check on four fresh deals, one for each screen shape and stock side. A failed ASSERT
  // inside the check ends that call only, so the other layouts are still tried.
  template <typename Check>
  void InEachLayout(Check check) {
    for (const ScreenMetrics& metrics : {HeadlessDevice::PORTRAIT, HeadlessDevice::LANDSCAPE}) {
      for (const bool stockRight : {false, true}) {
        SCOPED_TRACE(testing::Message() << "wide " << metrics.IsLandscape() << ", stock right " << stockRight);
        // Screen and stock side are set before the deal, so that the game is laid out for them
        // from the start.
        headless.device.screen = metrics;
        GameOptions::stockRight = stockRight;
        Deal(GetParam(), random());
        check();
      }
    }
  }

  // Gives a number from 0 to count - 1; count must not be zero.
  int Draw(size_t count) { return static_cast<int>(random() % count); }

  // How often each card is on the board.
  std::map<std::pair<Suit, int>, int> CountCards() const {
    // A card that lies nowhere has no entry here, so callers must treat a missing key as zero.
    std::map<std::pair<Suit, int>, int> counts;
    for (const Pile& pile : Game().Stacks()) {
      for (const Card card : pile.Cards()) ++counts[{card.suit, card.value}];
    }
    return counts;
  }

  // What a deal must lay out: whole packs, as many as the cards fill, unless the game plays with fewer.
  std::map<std::pair<Suit, int>, int> CardsOfThePacks(const std::map<std::pair<Suit, int>, int>& dealt) const {
    int total = 0;
    std::set<Suit> suitsDealt;
    for (const auto& [card, count] : dealt) {
      total += count;
      suitsDealt.insert(card.first);
    }
    const auto part = Game().CardsInPlay();
    // Rounds up to whole packs. With 52 cards to a pack, 103 dealt cards ask for two packs, and
    // the lost card shows up as a shortage.
    const CardGame::PartPacks packs = part.value_or(CardGame::PartPacks{.copies = (total + PACK_SIZE - 1) / PACK_SIZE});
    // Where only some suits are in play, the deal may choose which.
    std::vector<Suit> suits(SUITS.begin(), SUITS.end());
    // Takes the suits from the deal itself, but no more than the game allows, so that a suit too
    // many is reported as not in play.
    if (packs.suits < std::ssize(suits)) {
      std::erase_if(suits, [&](Suit suit) { return !suitsDealt.contains(suit); });
      if (std::ssize(suits) > packs.suits) suits.resize(packs.suits);
    }
    std::map<std::pair<Suit, int>, int> cards;
    for (const Suit suit : suits) {
      for (int rank = packs.fromRank; rank <= packs.toRank; ++rank) {
        // The wrapped rank is used both for the comparison and as the key, so a range that runs
        // past the king still names real cards.
        if (WrapRank(rank) != packs.without) cards[{suit, WrapRank(rank)}] = packs.copies;
      }
    }
    return cards;
  }

  // Ranks and suits count from 1, and the question marks fill place 0. Rank 10 with the first suit
  // gives TC.
  static std::string Name(std::pair<Suit, int> card) {
    return {"?A23456789TJQK"[card.second], "?CDHS"[static_cast<size_t>(card.first)]};
  }

  // All that a load must bring back.
  std::vector<std::string> WholeTable() const {
    // Begins with one line for each pile, in the order of the pile indexes, because the base ranks
    // are added by index below. Hidden score items count as empty, whatever text they hold.
    std::vector<std::string> table = Snapshot();
    for (const Pile& pile : Game().Stacks())
      table[pile.index] += " on " + std::to_string(static_cast<int>(pile.baseNum));
    for (const ScoreItem& item : Game().scoreItems) table.push_back(item.visible ? item.score : "");
    table.push_back(std::to_string(GameState::randSeed));
    return table;
  }

  void PlayAndLoadBack() {
    auto dealtCards = CountCards();
    auto previous = WholeTable();
    for (int touch = 0; touch < TOUCHES_PER_LAYOUT && !GameState::finished; ++touch) {
      const int position = GameState::currSeq;
      player.Touch();
      // A touch that did not advance the sequence made no move, so there is nothing to undo or
      // compare.
      if (GameState::currSeq == position) continue;
      // Cards may leave the board but never multiply. Looking up a card that was not dealt gives
      // zero, so such a card fails at once.
      for (const auto& [card, count] : CountCards()) ASSERT_LE(count, dealtCards[card]) << "a card from nowhere";

      const auto current = WholeTable();
      // One move in three is undone and redone where the game allows it; of the others, one in
      // four is checked by a resume. Either way the table ends at the current position, which the
      // next round relies on as its previous one.
      if (Game().CanUndo() && Draw(3) == 0) {
        screen.Undo();
        ASSERT_EQ(WholeTable(), previous) << "after an undo to " << position;
        screen.Redo();
        ASSERT_EQ(WholeTable(), current) << "after a redo from " << position;
      } else if (Draw(4) == 0) {
        screen.RefreshDisplay();
        ASSERT_EQ(WholeTable(), current) << "after a resume at " << position + 1;
      }
      previous = current;
    }
  }

  std::minstd_rand random;
  RandomPlayer player{screen};
};

TEST_P(Sweep, UndoRedoAndResumeGiveBackThePosition) {
  InEachLayout([this] { PlayAndLoadBack(); });
}

// Compares both ways, as the first loop finds missing or surplus copies and the second finds cards
// that should not be there at all.
TEST_P(Sweep, DealsExactlyTheCardsOfItsPacks) {
  InEachLayout([this] {
    const auto dealt = CountCards();
    // An empty table would ask for zero packs and then pass every comparison below.
    ASSERT_FALSE(dealt.empty());
    const auto wanted = CardsOfThePacks(dealt);
    for (const auto& [card, count] : wanted) {
      const auto found = dealt.find(card);
      EXPECT_EQ(found == dealt.end() ? 0 : found->second, count) << "copies of " << Name(card) << " dealt";
    }
    for (const auto& [card, count] : dealt) {
      EXPECT_TRUE(wanted.contains(card)) << count << " of " << Name(card) << " dealt, which is not in play";
    }
  });
}

TEST_P(Sweep, HasEnglishRulesAndLabelsOnRealItems) {
  LangUtils::Init();
  InEachLayout([this] {
    EXPECT_FALSE(Game().gameHelpText.empty());
    // Getting the key itself back means that no text was found for it.
    for (const HelpKey key : Game().gameHelpText) EXPECT_NE(LangUtils::GetHelpString(key), key);
    // Labels count the piles first and then the score items, so both ends must lie below the sum
    // of the two.
    const int items = Game().Stacks().Count() + static_cast<int>(Game().scoreItems.size());
    for (const auto& [key, first, second] : Game().helpLabels) {
      EXPECT_NE(LangUtils::GetHelpString(key), key);
      EXPECT_TRUE(std::min(first, second) >= 0 && std::max(first, second) < items) << key;
    }
  });
}

// A stored position may hold anything, so no rule may count on what play alone would guarantee.
TEST_P(Sweep, SurvivesPositionsThatPlayCannotReach) {
  // Repeated values are drawn more often, so two piles in eight are empty on average. The counters
  // include a negative and a very large number, which play would hardly leave there.
  constexpr std::array SIZES{0, 0, 1, 1, 2, 4, 13, 20};
  constexpr std::array COUNTERS{0, 0, 0, 1, 3, -7, 1'000'000'000};
  InEachLayout([&] {
    for (Pile& pile : Game().Stacks()) {
      pile.Clear();
      // Each pile is filled from a deck of its own, so the same card may lie in several piles.
      MakeDeck().Move(pile, SIZES[Draw(SIZES.size())], MoveOrder::SAME, Draw(5) == 0 ? Face::DOWN : Face::UP);
      pile.dealCount = COUNTERS[Draw(COUNTERS.size())];
      pile.points = COUNTERS[Draw(COUNTERS.size())];
      pile.markNum = Draw(5) == 0 ? Mark::SELECTED : Mark::NONE;
    }
    Game().UpdateCardImages();
    // Counted after the filling, as the touches, the hint and the automatic moves may remove cards
    // but must not add any.
    const int cards = Game().Stacks().CountCards();
    for (int touch = 0; touch < TOUCHES_PER_LAYOUT / 4; ++touch) player.Touch();
    screen.Hint();
    screen.StartAutoComplete();
    // Lets the clock run so that the automatic moves started above are really played.
    headless.Advance(Millis(2000));
    EXPECT_LE(Game().Stacks().CountCards(), cards);
  });
}

std::vector<std::string> AllGames() {
  // The parameters are read when the tests are registered, before any fixture exists, so the
  // catalogue has to be installed here.
  InstallCatalogue();
  return GameFactory::GetAllGames();
}

// Test names may hold only letters, digits and underscores, so the class name stands in for titles
// such as Baker's Game.
INSTANTIATE_TEST_SUITE_P(Catalogue, Sweep, testing::ValuesIn(AllGames()),
                         [](const auto& test) { return std::string(*GameFactory::GetGameClass(test.param)); });

}  // namespace
}  // namespace baize
