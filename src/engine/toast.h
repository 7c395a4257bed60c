// A short message over the board, which fades in, stays, and fades out.
#pragma once

#include <functional>
#include <string>

#include "platform/step.h"

namespace baize {

class Toast {
 public:
  // Starts afresh, also when one is showing.
  void Show(std::string newText);

  std::string text;   // stays after it has faded
  float opacity = 0;  // 0 while hidden
  std::function<void()> onChanged;

 private:
  Step Fade();

  Step fading;
};

}  // namespace baize
