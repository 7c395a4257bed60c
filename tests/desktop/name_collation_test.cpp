/*
 * Checks that NameCollation puts names in the same order as QCollator does for the same locale.
 * The display names of the catalogue are compared pair by pair for each interface language, which
 * must know its order, and then with added names for languages beyond them.
 */
#include "platform/desktop/qt/name_collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "games/catalogue.h"

namespace baize {
namespace {

QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

std::vector<std::string> Names() {
  InstallCatalogue();
  std::vector<std::string> names;
  for (const std::string& key : GameFactory::GetAllGames()) names.push_back(GameFactory::GetDisplayName(key));
  return names;
}

// Every pair of the names, and names outside the catalogue, compare as the language's collation compares them.
void ExpectSameOrder(const QLocale& locale, const std::vector<std::string>& names) {
  const NameCollation collation(locale);
  const QCollator collator(locale);
  // Counted rather than reported one by one, as n names make n * n comparisons. A name also meets
  // itself, where Before must be false.
  int wrong = 0;
  for (const std::string& first : names) {
    for (const std::string& second : names) {
      if (collation.Before(first, second) != (collator.compare(ToQt(first), ToQt(second)) < 0)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << locale.name().toStdString();
}

TEST(NameCollationTest, EachInterfaceLanguageOrdersTheGamesAsItsCollationWithoutLoadingIt) {
  const std::vector<std::string> names = Names();
  for (const std::string_view code : LangUtils::langIds) {
    const QLocale locale(QString::fromLatin1(code.data(), std::ssize(code)));
    EXPECT_TRUE(NameCollation(locale).KnowsOrder()) << code;
    ExpectSameOrder(locale, names);
  }
}

TEST(NameCollationTest, OtherLanguagesAndOtherNamesGoToTheCollation) {
  std::vector<std::string> names = Names();
  // Names on which alphabets differ: Czech treats "ch" as a letter after h, so "cz" comes before
  // it, and Danish and Swedish put "Å" after z.
  names.insert(names.end(), {"Aardvark", "zebra", "Ärger", "Øre", "Ångström", "Victory", "Wasp", "ch", "cz"});
  const QLocale russian(QLocale::Russian);
  EXPECT_FALSE(NameCollation(russian).KnowsOrder());
  for (const QLocale& locale :
       {russian, QLocale(QLocale::Danish), QLocale(QLocale::Swedish), QLocale(QLocale::Czech)}) {
    ExpectSameOrder(locale, names);
  }
  // The "C" locale sorts as English.
  EXPECT_TRUE(NameCollation(QLocale::c()).KnowsOrder());
  // By bytes "Banana" would come first, as 'B' is 66 and 'a' is 97.
  EXPECT_TRUE(NameCollation(QLocale::c()).Before("apple", "Banana"));
}

}  // namespace
}  // namespace baize
