// An overlay panel's coming and going, and the base of every panel's controller. Only the main controller opens and
// closes panels; a panel's scene exists only while it is shown.
#pragma once

#include <QObject>

#include "platform/step.h"

namespace baize {

class Panel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ IsShown NOTIFY slideChanged)
  Q_PROPERTY(bool open READ IsOpen NOTIFY slideChanged)
  Q_PROPERTY(double timeToMove MEMBER timeToMove NOTIFY slideChanged)
  // Open under a popup that was opened over it.
  Q_PROPERTY(bool covered READ IsCovered NOTIFY coveredChanged)

 public:
  static constexpr double SLIDE_TIME = 0.3;

  // On the screen, if only to slide out.
  bool IsShown() const { return shown; }
  // At its open place or on its way there.
  bool IsOpen() const { return open; }
  bool IsCovered() const { return covered; }

 signals:
  void slideChanged();
  void coveredChanged();

 protected:
  // At every opening, before the scene shows it.
  virtual void OnOpened() {}
  // When the panel has left the screen.
  virtual void OnHidden() {}

 private:
  friend class MainController;
  friend class ServiceSheet;

  // A panel that is opened while it slides out stays.
  void Open(double seconds);
  void Close();
  void Hide();
  void SetCovered(bool isCovered);
  Step HideAfterSlide();

  bool shown = false;
  bool open = false;
  bool covered = false;
  double timeToMove = SLIDE_TIME;
  Step slideOut;
};

}  // namespace baize
