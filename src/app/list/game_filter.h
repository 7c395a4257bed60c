// The search through the names of the games.
#pragma once

#include <QString>
#include <QStringList>

namespace baize {

class GameFilter {
 public:
  explicit GameFilter(const QString& text);

  // True when a word of the name holds a word of the filter. Only ASCII letters and digits count, in either case.
  // A filter that is too short to mean much, or that has no word, passes every name.
  bool MatchFilter(const QString& displayName) const;

 private:
  QStringList words;
};

}  // namespace baize
