/*
 * Carries the engine's state to the scene and the player's pointer to the engine. The controller's
 * callbacks run Refresh, which rebuilds the pictures, labels and scale and passes each through
 * Set, so that a signal goes out where a value differs. The time and the name are computed when
 * the scene reads them after statusChanged.
 */
#include "app/play/play_screen.h"

#include "app/progress/game_statistics.h"
#include "app/qt_geometry.h"
#include "app/qt_text.h"
#include "core/game_options.h"
#include "engine/game_factory.h"

namespace baize {
namespace {

QVariantList LabelsOf(const CardGame& game) {
  QVariantList labels;
  for (const ScoreItem& item : game.scoreItems) {
    if (!item.visible || item.score.empty()) continue;
    labels.append(QVariantMap{{"x", item.centre.x},
                              {"y", item.centre.y},
                              {"text", ToQt(item.score)},
                              {"red", item.highlight},
                              {"isButton", item.isButton}});
  }
  return labels;
}

}  // namespace

PlayScreen::PlayScreen(GameController& controller) : controller(controller) {
  controller.onChanged = [this] { Refresh(); };
  controller.toast.onChanged = [this] { emit toastChanged(); };
  controller.reward.onChanged = [this] { emit celebrationMoved(); };
}

// The controller is only referenced and may live on, while its callbacks hold `this`; left set,
// they would call into a destroyed screen.
PlayScreen::~PlayScreen() { controller.onChanged = controller.toast.onChanged = controller.reward.onChanged = nullptr; }

void PlayScreen::CheckGameLayout(QSizeF gameArea) { controller.CheckGameLayout(FromQt(gameArea)); }

void PlayScreen::PointerDown(QPointF point) { controller.PointerDown(controller.EventLocn(FromQt(point))); }

void PlayScreen::PointerDrag(QPointF point) { controller.PointerDrag(controller.EventLocn(FromQt(point))); }

template <typename Value>
void PlayScreen::Set(Value& field, Value value, void (PlayScreen::*changed)()) {
  // An equal value emits nothing, so the scene does not redraw on every refresh. The field is
  // stored before the signal, because its receivers read it back.
  if (field == value) return;
  field = std::move(value);
  (this->*changed)();
}

void PlayScreen::Refresh() {
  // Without a game the pictures and labels stay empty, which clears the scene.
  const CardGame* game = controller.Game();
  BoardPicture newPiles;
  BoardPicture newDragged;
  if (game != nullptr) {
    newPiles = {game->BoardSize(), game->Pictures()};
    newDragged = {game->BoardSize(), game->DragPictures()};
  }
  // The dragged cards mostly hide the drop mark, so the corners of the place where they will land lie over them.
  if (!newDragged.images.empty()) {
    for (const PlacedImage& placed : newPiles.images) {
      if (placed.picture != CardImageController::Of(Mark::DROP_TARGET)) continue;
      newDragged.images.push_back({CardImageController::Of(Mark::LANDING), placed.corner});
    }
  }
  // Has to read the size before newPiles is moved from below.
  Set(boardSize, ToQt(newPiles.size), &PlayScreen::layoutChanged);
  Set(boardScale, double{controller.BoardScale()}, &PlayScreen::layoutChanged);
  Set(piles, std::move(newPiles), &PlayScreen::pilesChanged);
  Set(dragged, std::move(newDragged), &PlayScreen::draggedChanged);
  Set(labels, game != nullptr ? LabelsOf(*game) : QVariantList(), &PlayScreen::labelsChanged);
  // Comes before statusChanged, whose readers take the button states from the toolbar.
  toolbar.UpdateButtons();
  emit statusChanged();
}

bool PlayScreen::LiveTime() { return GameOptions::liveTime; }

QString PlayScreen::Time() const {
  return "Time: " + ToQt(GameStatistics::FormatTime(controller.shownTime, /*allowZero=*/true));
}

QString PlayScreen::Name() { return ToQt(GameFactory::GetDisplayName(GameState::gameName)); }

}  // namespace baize
