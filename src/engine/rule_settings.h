// What a pile's rules can say without a class of their own: a few settings, and further tests of a lift or a drop.
// The setters chain:  Foundation().SetTake(Take::SINGLE).DropIf(NoTwinStart(FOUNDATIONS))
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/pile_group.h"

namespace baize {

class CardGame;
class CardMatcher;

// What a touch on the pile does.
enum class Click {
  NONE,
  SHOW,        // turns a face-down top card up
  DEAL1_ONLY,  // one card to each empty discard
  DEAL1_MORE,  // one card to each discard that holds cards
  DEAL1,
  DEAL2,
  DEAL3,
  MATCH,  // goes to the matcher
};
// Which cards may be lifted.
enum class Take { NONE, ANY, SINGLE, DESC_SUIT, DESC_ALT_COLOR, DESC_ANY };
// What may be laid on the top card. None of these joins King and Ace.
enum class Drop { NONE, ANY, ASC_SUIT, DESC_SUIT, ADJ_SUIT, ASC_ALT_COLOR, DESC_ALT_COLOR, ASC_ANY, DESC_ANY };
// What an empty pile takes.
enum class DropEmpty { NONE, ANY, ACE, KING };
// Only CHANGED leads to a saved position.
enum class ClickResult { NONE, MARKED, CHANGED };
// Why a drop is asked: for the drop mark; for a tap, a hint or the completer; or because the cards were let go there.
enum class DropCheckType { HIGHLIGHT, AUTO_DROP, MANUAL_DROP };

struct TakeAttempt {
  CardGame& game;
  Pile& source;
  int pos;  // of the touched card
  int num;  // of cards from it to the top
};

// The dragged cards have already left their source.
struct DropAttempt {
  CardGame& game;
  Pile& source;
  Pile& drag;
  Pile& target;
  DropCheckType check;
  Card card;  // the lowest dragged card
  Card top;   // of the target; no card when it is empty
};

using TakeTest = std::function<bool(const TakeAttempt&)>;
using DropTest = std::function<bool(const DropAttempt&)>;

struct RuleSettings {
  // A finishNum: the pile never stands in the way of a win.
  static constexpr int ALWAYS_FINISHED = -1;

  RuleSettings& SetClick(Click value) { return Set(click, value); }
  RuleSettings& SetClick(CardMatcher& value) { return Set(matcher, &value).SetClick(Click::MATCH); }
  RuleSettings& SetTake(Take value) { return Set(take, value); }
  RuleSettings& SetDrop(Drop onCard, DropEmpty onEmpty) { return Set(drop, onCard).Set(dropEmpty, onEmpty); }
  RuleSettings& SetDropMulti(bool value = true) { return Set(dropMulti, value); }
  RuleSettings& SetAutoDrop(bool value = true) { return Set(autoDrop, value); }
  RuleSettings& SetFinishNum(int value) { return Set(finishNum, value); }
  RuleSettings& AlwaysFinished() { return SetFinishNum(ALWAYS_FINISHED); }
  RuleSettings& AddDiscard(PileGroup piles) {
    for (int index = piles.first; index <= piles.last; ++index) discards.push_back(index);
    return *this;
  }
  // Such tests are asked in the order added, before the settings are, and any of them can refuse.
  RuleSettings& TakeIf(TakeTest test) {
    takeTests.push_back(std::move(test));
    return *this;
  }
  RuleSettings& DropIf(DropTest test) {
    dropTests.push_back(std::move(test));
    return *this;
  }

  Click click = Click::NONE;
  Take take = Take::NONE;
  Drop drop = Drop::NONE;
  bool dropMulti = false;  // takes several cards at once
  DropEmpty dropEmpty = DropEmpty::NONE;
  bool autoDrop = false;      // a foundation: first choice of a tap, scored, played to by the completer
  int finishNum = 0;          // finished when it holds exactly this many cards
  std::vector<int> discards;  // the piles that a touch deals to, and that a redeal takes back
  CardMatcher* matcher = nullptr;
  std::vector<TakeTest> takeTests;
  std::vector<DropTest> dropTests;

 private:
  template <typename Value>
  RuleSettings& Set(Value& field, Value value) {
    field = value;
    return *this;
  }
};

}  // namespace baize
