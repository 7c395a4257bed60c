// The statistics of the game in play, and the box in which a typed word resets them.
#pragma once

#include <cstdint>
#include <string>

#include "app/panels/panel.h"

namespace baize {

class StatsPopup final : public Panel {
  Q_OBJECT
  Q_PROPERTY(QString began MEMBER began NOTIFY changed)
  Q_PROPERTY(QString played MEMBER played NOTIFY changed)
  Q_PROPERTY(QString wins MEMBER wins NOTIFY changed)
  // Empty before the first game, and the best time before the first win: there is nothing to show.
  Q_PROPERTY(QString winRate MEMBER winRate NOTIFY changed)
  Q_PROPERTY(QString bestTime MEMBER bestTime NOTIFY changed)
  // Whether a reset would change anything.
  Q_PROPERTY(bool canReset MEMBER canReset NOTIFY changed)
  // The confirmation is shown in place of the statistics.
  Q_PROPERTY(bool confirm MEMBER confirm NOTIFY changed)
  Q_PROPERTY(QString confirmDesc MEMBER confirmDesc NOTIFY changed)
  Q_PROPERTY(double okOpacity READ OkOpacity NOTIFY wordChanged)

 public:
  Q_INVOKABLE void ShowResetConfirm();
  Q_INVOKABLE void InputChanged(const QString& typed);
  // Acts on the typed word, if it is one of the four.
  Q_INVOKABLE void PerformReset();
  // From the confirmation back to the statistics, and from those back to the game's menu.
  Q_INVOKABLE void Close();

  // How long ago a Unix time in milliseconds was, in words.
  static std::string GetAge(int64_t time);
  static QString GetWinRate(int played, int wins);

 signals:
  void changed();
  void wordChanged();

 private:
  enum class Word { NONE, RESET, RESET_ALL, WIPE, ADVERT_TEST };

  void OnOpened() override { ShowStats(); }
  void ShowStats();
  static void ShowWipeConfirm();
  static void PerformWipe();
  double OkOpacity() const;

  QString began;
  QString played;
  QString wins;
  QString winRate;
  QString bestTime;
  bool canReset = false;
  bool confirm = false;
  QString confirmDesc;
  Word word = Word::NONE;
};

}  // namespace baize
