// The settings panel: the options, the choice of table and cards with its preview, and the purchases with gems.
// Every change is stored at once.
#pragma once

#include <QVariantMap>
#include <string>

#include "app/board_picture.h"
#include "app/panels/panel.h"
#include "app/panels/selectable_thumbs.h"

namespace baize {

class SettingsController final : public Panel {
  Q_OBJECT
  // The on/off options, by their names in GameOptions.
  Q_PROPERTY(QVariantMap toggles READ Toggles NOTIFY changed)
  Q_PROPERTY(int soundVolume READ SoundVolume NOTIFY changed)
  Q_PROPERTY(int maxVolume READ MaxVolume CONSTANT)
  Q_PROPERTY(int gems READ Gems NOTIFY changed)
  Q_PROPERTY(bool socialSignIn READ HasSocialSignIn NOTIFY changed)
  Q_PROPERTY(bool achievements READ HasAchievements NOTIFY changed)
  Q_PROPERTY(baize::BoardPicture previewCards MEMBER previewCards NOTIFY changed)
  Q_PROPERTY(QObject* tables READ Tables CONSTANT)
  Q_PROPERTY(QObject* cardBacks READ CardBacks CONSTANT)
  Q_PROPERTY(QObject* cardValues READ CardValues CONSTANT)
  Q_PROPERTY(QObject* cardSuits READ CardSuits CONSTANT)
  Q_PROPERTY(int selectedTab MEMBER selectedTab NOTIFY tabChanged)
  // In pixels from the top. The scene starts at scrollTo, and keeps scrollBar up to date.
  Q_PROPERTY(double scrollTo MEMBER scrollTo NOTIFY changed)
  Q_PROPERTY(double scrollBar MEMBER scrollBar)

 public:
  SettingsController();

  Q_INVOKABLE void UpdateOptions(const QString& toggle, bool isOn);
  Q_INVOKABLE void UpdateVolume(int volume);
  Q_INVOKABLE void OptionTabChange(int tab);
  // A locked table or back is offered for sale, if the player has the gems.
  Q_INVOKABLE void SelectTable(int num);
  Q_INVOKABLE void SelectCardBack(int num);
  Q_INVOKABLE void SelectCardValue(int num) { Choose(cardValues, num); }
  Q_INVOKABLE void SelectCardSuit(int num) { Choose(cardSuits, num); }

  Q_INVOKABLE void ShowAchievements() const;
  Q_INVOKABLE void ShowPolicyDetail() const;
  Q_INVOKABLE void ShowClearCacheOption() const;

 signals:
  void changed();
  void tabChanged();

 private:
  void OnOpened() override;
  void ChooseOrOffer(SelectableThumbs& thumbs, int num, std::string_view nameKey, const std::string& icon);
  void Choose(SelectableThumbs& thumbs, int num);
  void UpdateDisplay();

  static QVariantMap Toggles();
  static int SoundVolume();
  static int MaxVolume();
  static int Gems();
  static bool HasSocialSignIn();
  static bool HasAchievements();
  QObject* Tables() { return &tables; }
  QObject* CardBacks() { return &cardBacks; }
  QObject* CardValues() { return &cardValues; }
  QObject* CardSuits() { return &cardSuits; }

  SelectableThumbs tables;
  SelectableThumbs cardBacks;
  SelectableThumbs cardValues;
  SelectableThumbs cardSuits;
  BoardPicture previewCards;
  int selectedTab = 0;
  double scrollBar = 0;
  double scrollTo = 0;
  bool backFromOffer = false;
};

}  // namespace baize
