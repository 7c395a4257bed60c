// The completer of games that end with every card going to a foundation, one top card at a time.
#pragma once

#include "engine/auto_completer.h"

namespace baize {

// Which way the foundations are built.
enum class KlondType { ASC_FND, DESC_FND, ASC_OR_DESC_FND };

class KlondikeCompleter : public AutoCompleter {
 public:
  static constexpr int UNKNOWN_RANK = -1;

  explicit KlondikeCompleter(CardGame& game, KlondType klondType = KlondType::ASC_FND)
      : AutoCompleter(game), klondType(klondType) {}

  bool CanComplete() override;
  bool NextStep() override;

 protected:
  // The rank that counts as the lowest when the piles' order is judged.
  virtual int GetLowestVal();
  // The rank of the bottom card, or of the slot while the pile is empty.
  static int GetFirstVal(const Pile& stack);
  bool AllFoundationsOverHalfFull() const;

 private:
  bool CanAutoFromStack(const Pile& stack, int lowestVal) const;
  bool MoveCardToFoundation(Pile& source);

  KlondType klondType;
};

}  // namespace baize
