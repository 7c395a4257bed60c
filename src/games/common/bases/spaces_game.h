// Games on spaces of one card each, which a touch on the stock fills again once their cards have been removed.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

// Thirteen places in rows of four, five and four.
struct Honeycomb {
  int x;  // of the middle row
  int y;
  int pitchX;
  int pitchY;

  operator Places() const;
};

class SpacesGame : public CardGame {
 protected:
  struct Layout {
    Places spaces;
    Slot slot = Slot::FOUNDATION;
    Spread spread = Squared(0);
    Place stock;
  };

  explicit SpacesGame(int packs = 1) : packs(packs) {}

  void AddSpacesAndStock(const Layout& layout, const RuleSettings& spaceRules);
  // Three by three.
  void AddNineSpacesBoard(const RuleSettings& spaceRules);
  void AddItemContents() override;

 private:
  int packs;
};

}  // namespace baize::games
