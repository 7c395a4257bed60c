// The engine's play screen as the scene sees it: properties for what is shown, and methods for what the player does.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QVariantList>

#include "app/board_picture.h"
#include "app/toolbar_link.h"
#include "engine/game_controller.h"
#include "engine/game_toolbar_controller.h"

namespace baize {

// Most visible state falls into two kinds. The pictures, labels, size and scale are copies kept in
// members and compared on each Refresh, so their signals mean a real change. The status properties
// read the controller, the toolbar or global game state directly and share the one signal
// statusChanged, which may fire when nothing differs.
class PlayScreen final : public QObject {
  Q_OBJECT
  Q_PROPERTY(baize::BoardPicture piles MEMBER piles NOTIFY pilesChanged)
  Q_PROPERTY(baize::BoardPicture dragged MEMBER dragged NOTIFY draggedChanged)
  // The visible score labels, each with x, y, text, red and isButton.
  Q_PROPERTY(QVariantList labels MEMBER labels NOTIFY labelsChanged)
  Q_PROPERTY(QSizeF boardSize MEMBER boardSize NOTIFY layoutChanged)
  Q_PROPERTY(double boardScale MEMBER boardScale NOTIFY layoutChanged)

  Q_PROPERTY(bool liveTime READ LiveTime NOTIFY statusChanged)
  Q_PROPERTY(QString sbTime READ Time NOTIFY statusChanged)
  Q_PROPERTY(QString sbName READ Name NOTIFY statusChanged)
  Q_PROPERTY(QString sbScore READ Score NOTIFY statusChanged)
  Q_PROPERTY(bool preview READ IsPreview NOTIFY statusChanged)
  Q_PROPERTY(bool finished READ IsFinished NOTIFY statusChanged)

  Q_PROPERTY(QObject* toolbar READ Toolbar CONSTANT)
  Q_PROPERTY(bool hasGame READ HasGame NOTIFY statusChanged)
  Q_PROPERTY(bool canUndo READ CanUndo NOTIFY statusChanged)
  Q_PROPERTY(bool canRedo READ CanRedo NOTIFY statusChanged)
  Q_PROPERTY(bool canHint READ CanHint NOTIFY statusChanged)
  Q_PROPERTY(bool canComplete READ CanComplete NOTIFY statusChanged)

  Q_PROPERTY(QString toastText READ ToastText NOTIFY toastChanged)
  Q_PROPERTY(double toastOpacity READ ToastOpacity NOTIFY toastChanged)

 public:
  // Takes over the callbacks of the controller, its toast and its reward, replacing whatever was
  // set, so one controller serves one screen at a time.
  explicit PlayScreen(GameController& controller);
  ~PlayScreen() override;

  Q_INVOKABLE void CheckGameLayout(QSizeF gameArea);
  // At points of the game area.
  Q_INVOKABLE void PointerDown(QPointF point);
  Q_INVOKABLE void PointerDrag(QPointF point);
  Q_INVOKABLE void PointerUp() { controller.PointerUp(); }
  Q_INVOKABLE void CancelDrag() { controller.CancelDrag(); }
  Q_INVOKABLE void Redo() { controller.Redo(); }
  Q_INVOKABLE void Hint() { controller.Hint(); }
  Q_INVOKABLE void StartAutoComplete() { controller.StartAutoComplete(); }
  Q_INVOKABLE void SkipAutoComplete() { controller.SkipAutoComplete(); }

 signals:
  void pilesChanged();
  void draggedChanged();
  void labelsChanged();
  void layoutChanged();
  void statusChanged();
  void toastChanged();
  // Belongs to no property: it passes on each change that the controller's reward reports.
  void celebrationMoved();

 private:
  void Refresh();
  // Stores `value` and emits `changed` if it differs from `field`.
  template <typename Value>
  void Set(Value& field, Value value, void (PlayScreen::*changed)());

  static bool LiveTime();
  QString Time() const;
  static QString Name();
  QString Score() const { return QString::fromStdString(controller.scoreText); }
  static bool IsPreview() { return GameState::preview; }
  // GameState is global, so the flag counts only while there is a game.
  bool IsFinished() const { return HasGame() && GameState::finished; }
  QObject* Toolbar() { return &toolbarLink; }
  // Read from the toolbar's state, so it is as fresh as the last UpdateButtons, like the four
  // below.
  bool HasGame() const { return toolbar.enabled.menuAndRules; }
  bool CanUndo() const { return toolbar.enabled.undo; }
  bool CanRedo() const { return toolbar.enabled.redo; }
  bool CanHint() const { return toolbar.enabled.hint; }
  bool CanComplete() const { return toolbar.enabled.complete; }
  QString ToastText() const { return QString::fromStdString(controller.toast.text); }
  double ToastOpacity() const { return controller.toast.opacity; }

  // Not owned, and must outlive this object. The order of these three members matters: the toolbar
  // is built from the controller, and the link from the toolbar.
  GameController& controller;
  GameToolbarController toolbar{controller};
  ToolbarLink toolbarLink{toolbar};
  // From here on, the values last shown, against which Refresh compares the new ones.
  BoardPicture piles;
  BoardPicture dragged;
  QVariantList labels;
  QSizeF boardSize{0, 0};
  double boardScale = 1;
};

}  // namespace baize
