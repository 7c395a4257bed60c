// What comes before the main screen: chooses the language and loads the stores. It takes too little time to need a
// screen of its own.
#pragma once

namespace baize {

class MainController;

class LoadController {
 public:
  // From here until it dies, the controller is MainController::inst.
  explicit LoadController(MainController& controller);
  LoadController(const LoadController&) = delete;
  LoadController& operator=(const LoadController&) = delete;
  ~LoadController();
};

}  // namespace baize
