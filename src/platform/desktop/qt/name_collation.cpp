/*
 * Compares two names by their prepared ranks if the locale's language has a table holding both,
 * and otherwise through a collator made on first need.
 */
#include "platform/desktop/qt/name_collation.h"

namespace baize {

NameCollation::NameCollation(const QLocale& locale)
    : locale(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale) {
  for (const LanguageOrder& order : LANGUAGE_ORDERS) {
    if (order.language != this->locale.language()) continue;
    size_t start = 0;
    for (size_t index = 0; index < order.ranks.size(); ++index) {
      // Ends of 5 and 9 cut out bytes 0 to 4 and then 5 to 8. The keys are views into the joined
      // text, not copies.
      const size_t end = ORDERED_NAME_ENDS[index];
      ranks.emplace(ORDERED_NAMES_TEXT.substr(start, end - start), order.ranks[index]);
      start = end;
    }
  }
}

bool NameCollation::Before(std::string_view first, std::string_view second) const {
  const auto firstRank = ranks.find(first);
  const auto secondRank = ranks.find(second);
  if (firstRank != ranks.end() && secondRank != ranks.end()) return firstRank->second < secondRank->second;
  if (!collator) collator.emplace(locale);
  return collator->compare(QString::fromUtf8(first.data(), std::ssize(first)),
                           QString::fromUtf8(second.data(), std::ssize(second))) < 0;
}

}  // namespace baize
