// The question whether usage may be recorded. Dismissing it answers nothing, so all stays as it was.
#pragma once

#include <functional>
#include <utility>

#include "app/online/service_sheet.h"

namespace baize {

class ConsentSheet final : public ServiceSheet {
  Q_OBJECT

 public:
  void Ask(std::function<void(bool accepted)> newAnswer) {
    answer = std::move(newAnswer);
    Show();
  }

  Q_INVOKABLE void Answer(bool accepted) {
    Dismiss();
    answer(accepted);
  }

 private:
  std::function<void(bool)> answer;
};

}  // namespace baize
