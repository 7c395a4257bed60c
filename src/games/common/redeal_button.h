// A pile whose touch deals the board again.
#pragma once

#include <functional>
#include <utility>

#include "engine/card_game.h"

namespace baize::games {

// Works while the pile shows Slot::REDEAL. A `counted` redeal adds to the pile's dealCount, which LimitRedeals reads.
class RedealButtonRules final : public CardRules {
 public:
  RedealButtonRules(bool counted, std::function<void()> redeal) : counted(counted), redeal(std::move(redeal)) {}

  ClickResult DoClick(CardGame& /*game*/, Pile& button, int /*pos*/, int /*num*/) override {
    if (button.baseNum != Slot::REDEAL) return ClickResult::NONE;
    redeal();
    if (counted) ++button.dealCount;
    return ClickResult::CHANGED;
  }

 private:
  bool counted;
  std::function<void()> redeal;
};

}  // namespace baize::games
