// The one message box: a rich text, perhaps a picture, and up to three buttons. Open it with
// MainController::OpenMsgBoxPanel, then call SetIcon, AddButton and SetClose, in this order and as needed.
#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <string_view>

#include "app/panels/panel.h"

namespace baize {

class MessageBoxController final : public Panel {
  Q_OBJECT
  Q_PROPERTY(QString msgText MEMBER msgText NOTIFY changed)
  Q_PROPERTY(QString iconImage MEMBER iconImage NOTIFY changed)
  Q_PROPERTY(QStringList btnText MEMBER btnText NOTIFY changed)
  Q_PROPERTY(QList<bool> btnShown READ ButtonsShown NOTIFY changed)
  Q_PROPERTY(bool low MEMBER low NOTIFY changed)
  Q_PROPERTY(int maxHeight READ MaxHeight CONSTANT)

 public:
  using Action = std::function<void()>;

  static constexpr int MSG_BOX_MAX_HEIGHT = 350;

  void SetMessage(std::string_view msg);
  // A picture by its name under assets/, such as "icons/gem".
  void SetIcon(std::string_view sprite);
  // A third one is ignored.
  void AddButton(std::string_view label, Action method);
  void SetClose(std::string_view label, Action method = {});
  void SetBoxLow();
  void ResetDisplay();

  // Buttons count from 1.
  Q_INVOKABLE void ButtonPressed(int num);
  Q_INVOKABLE void OpenLink(const QString& address) const;

 signals:
  void changed();

 private:
  enum Button { FIRST, SECOND, THIRD, BUTTON_COUNT };

  void OnOpened() override;
  void OnHidden() override { ResetDisplay(); }
  void SetButton(Button button, std::string_view label, Action method);
  QList<bool> ButtonsShown() const;
  static int MaxHeight() { return MSG_BOX_MAX_HEIGHT; }

  QString msgText;
  QString iconImage;
  // Labels are never reset. The scene has a word for a button that was never given one.
  QStringList btnText = QStringList(BUTTON_COUNT);
  std::array<Action, BUTTON_COUNT> methods;
  bool low = false;
  int openings = 0;
};

}  // namespace baize
