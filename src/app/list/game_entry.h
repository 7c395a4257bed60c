// What one cell of the game list shows.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>

namespace baize {

struct GameEntry {
  Q_GADGET
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString difficulty MEMBER difficulty)
  Q_PROPERTY(int stars MEMBER stars)
  Q_PROPERTY(bool newStar MEMBER newStar)

 public:
  static GameEntry Of(std::string_view gameKey, bool newStar);
  bool operator==(const GameEntry&) const = default;

  QString key;
  QString name;
  QString difficulty;  // names both a text and an icon; empty when it is not known
  int stars = 0;
  bool newStar = false;  // the last of the stars has just been earned
};

}  // namespace baize
