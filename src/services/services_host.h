// What the online services tell the screens above them.
#pragma once

#include <string_view>

namespace baize {

class ServicesHost {
 public:
  virtual ~ServicesHost() = default;

  // A sign-in has ended, so the toolbars' leaderboards button may have changed.
  virtual void UpdateButtons() = 0;
  // What the sign-in popup shows may have changed.
  virtual void RefreshSignIn() = 0;
  // In the message box.
  virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace baize
