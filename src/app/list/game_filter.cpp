/*
 * Cuts the filter into lower-case words once, then looks for them inside names simplified in the
 * same way.
 */
#include "app/list/game_filter.h"

#include <algorithm>

namespace baize {
namespace {

constexpr int SHORTEST_FILTER = 3;

QString Simplified(QString text) {
  text.removeIf([](QChar letter) { return letter != ' ' && !(letter <= u'z' && letter.isLetterOrNumber()); });
  return text.toLower();
}

}  // namespace

GameFilter::GameFilter(const QString& text) {
  // The length is that of the raw text: "a-b" counts as three letters and leaves the word "ab".
  if (text.size() >= SHORTEST_FILTER) words = Simplified(text).split(' ', Qt::SkipEmptyParts);
}

bool GameFilter::MatchFilter(const QString& displayName) const {
  if (words.empty()) return true;
  const QString name = Simplified(displayName);
  return std::ranges::any_of(words, [&](const QString& word) { return name.contains(word); });
}

}  // namespace baize
