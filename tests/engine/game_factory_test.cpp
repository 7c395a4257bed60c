#include "engine/game_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/catalogue.h"

namespace baize {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

struct Nearest {
  const char* name;
  std::vector<std::string> keys;
};

class NearestGamesTest : public testing::TestWithParam<Nearest> {
 protected:
  static void SetUpTestSuite() { InstallCatalogue(); }
};

TEST_P(NearestGamesTest, AnswersWithTheGamesThatWereMeant) {
  EXPECT_THAT(GameFactory::NearestGames(GetParam().name, 4), ElementsAreArray(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(Names, NearestGamesTest,
                         testing::Values(
                             // The keys that begin with it come before those that only contain it.
                             Nearest{"spider", {"Spider1", "Spider2", "Spider4", "Spiderette"}},
                             Nearest{"thieves", {"Thieves Of Egypt", "Demon Thieves", "Forty Thieves"}},
                             Nearest{"SPIDER 2", {"Spider2"}},
                             // A display name, in any case and with underscores, names its game first.
                             Nearest{"1_draw_klondike", {"Klondik1"}}, Nearest{"flower garden", {"Flower Bed"}},
                             Nearest{"cruel", {"Mean Deal"}},
                             // Blanks and marks left out.
                             Nearest{"bakersdozen", {"Baker's Dozen"}},
                             Nearest{"baker's", {"Baker's Game", "Baker's Dozen"}}, Nearest{"flip em", {"Flip'Em"}},
                             // Slips: a letter changed, two swapped, one left out.
                             Nearest{"klondyke", {"Klondike", "Klondik1"}}, Nearest{"fercell", {"Freecell"}},
                             Nearest{"yukn", {"Yukon"}},
                             // Too short to be part of a name or a slip: beginnings only, the nearest in length first.
                             Nearest{"fl", {"Fly", "Flip'Em", "Flower Bed", "Florentine"}}, Nearest{"x", {}},
                             // Nothing near, or nothing to go on.
                             Nearest{"zzzzzzzz", {}}, Nearest{"", {}}, Nearest{" _'", {}}));

TEST(NearestGamesLimitTest, GivesNoMoreThanItIsAsked) {
  InstallCatalogue();
  EXPECT_THAT(GameFactory::NearestGames("spider", 2), ElementsAreArray({"Spider1", "Spider2"}));
  EXPECT_THAT(GameFactory::NearestGames("spider", 0), IsEmpty());
}

}  // namespace
}  // namespace baize
