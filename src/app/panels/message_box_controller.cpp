/*
 * Fills the message box and runs the action behind the pressed button. Opening clears the old icon
 * and actions, so a caller opens the box first and fills it afterwards. Whether a slot is taken
 * depends on its action and not on its label.
 */
#include "app/panels/message_box_controller.h"

#include "app/main_controller.h"
#include "app/qt_text.h"
#include "platform/platform.h"

namespace baize {

void MessageBoxController::SetMessage(std::string_view msg) {
  msgText = ToStyledText(msg);
  emit changed();
}

void MessageBoxController::SetIcon(std::string_view sprite) {
  iconImage = ToQt(sprite);
  emit changed();
}

void MessageBoxController::AddButton(std::string_view label, Action method) {
  if (!methods[FIRST]) {
    SetButton(FIRST, label, std::move(method));
  } else if (!methods[SECOND]) {
    SetButton(SECOND, label, std::move(method));
  }
}

void MessageBoxController::SetClose(std::string_view label, Action method) {
  // After an AddButton the close button is the third, otherwise the second, so it must be set
  // last.
  SetButton(methods[FIRST] ? THIRD : SECOND, label, std::move(method));
}

void MessageBoxController::SetBoxLow() {
  low = true;
  emit changed();
}

void MessageBoxController::ResetDisplay() {
  iconImage.clear();
  methods = {};
  emit changed();
}

void MessageBoxController::ButtonPressed(int num) {
  // A second tap on a box that is sliding out must not, say, spend the gems again.
  if (!IsOpen()) return;
  // If the count is 4 here and the action opens the box anew, it becomes 5 and the box stays open.
  const int answered = openings;
  // A copy, because reopening the box clears the stored actions while this one still runs.
  if (const Action method = num >= 1 && num <= BUTTON_COUNT ? methods[num - 1] : nullptr) {
    try {
      method();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the box closes all the same
    }
  }
  // The action may have put the next message into the box.
  if (openings == answered) MainController::inst->CloseMsgBoxPanel();
}

void MessageBoxController::OpenLink(const QString& address) const {
  Platform::Current().device.OpenUrl(address.toStdString());
}

void MessageBoxController::OnOpened() {
  ++openings;
  ResetDisplay();
}

void MessageBoxController::SetButton(Button button, std::string_view label, Action method) {
  btnText[button] = ToQt(label);
  methods[button] = std::move(method);
  emit changed();
}

QList<bool> MessageBoxController::ButtonsShown() const {
  const bool hasChoice = methods[FIRST] != nullptr;
  // With no action in the first slot only the middle button shows. One choice and a close button
  // give the first and the third.
  return {hasChoice, !hasChoice || methods[SECOND] != nullptr, hasChoice};
}

}  // namespace baize
