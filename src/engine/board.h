// What lies on the table: the piles with their rules, the score labels, and the labels of the rules picture.
// A game builds its board anew at every start and resume, always the same piles in the same order, since a pile's index
// is its identity in the rules and in the saved positions.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/card_matcher.h"
#include "engine/card_rules.h"
#include "engine/help_text.h"
#include "engine/score_item.h"

namespace baize {

// In board units from the board's top-left corner: of a pile its top-left corner, of a score label its centre.
struct Place {
  int x;
  int y;
};
using Places = std::vector<Place>;

// Drawn midway between two items. The piles are numbered first, then the score labels.
struct HelpLabel {
  HelpKey label;
  int item1;
  int item2;
};

enum class Covering { ALL_PILES, UNMARKED_PILES };
enum class Visibility { SHOWN, HIDDEN };

// The rules of new piles: settings, from which a plain rule object is made, or an object from Board::AddRules.
class PileRules {
 public:
  PileRules(const RuleSettings& settings) : settings(&settings) {}
  PileRules(CardRules& object) : object(&object) {}

 private:
  friend class Board;

  const RuleSettings* settings = nullptr;
  CardRules* object = nullptr;
};

class Board {
 public:
  // Piles that share one rule object. A help label, if given, is drawn between the first and the last of them.
  PileGroup AddPiles(const Places& places, Slot slot, Spread spread, PileRules rules, HelpKey label = {});
  // Answers the pile's index.
  int AddStack(Place place, Slot slot, Spread spread, PileRules rules, HelpKey label = {});
  void AddHelpLabel(HelpKey label, int item1, int item2) { helpLabels.push_back({label, item1, item2}); }
  ScoreItem& AddScoreItem(Place centre, Visibility visibility = Visibility::SHOWN);

  // A rule object that lives as long as the board: of a game's own class, or one that several calls are to share.
  template <typename Rules = CardRules, typename... Arguments>
  Rules& AddRules(const RuleSettings& settings = {}, Arguments&&... arguments) {
    Rules& rules = Keep<Rules>(ruleObjects, std::forward<Arguments>(arguments)...);
    static_cast<RuleSettings&>(rules) = settings;
    return rules;
  }
  template <typename Matcher = CardMatcher, typename... Arguments>
  Matcher& AddMatcher(Arguments&&... arguments) {
    return Keep<Matcher>(matchers, std::forward<Arguments>(arguments)...);
  }

  Pile& Stack(int index) const { return *cardStacks[index]; }
  PileRange Stacks() const { return PileRange(cardStacks); }
  PileRange Stacks(PileGroup group) const {
    return PileRange(std::span(cardStacks).subspan(group.first, group.Count()));
  }

  // Whether a pile that was added later, and so lies higher, overlaps this one's rectangle.
  bool StackCovered(const Pile& stack, Covering covering = Covering::ALL_PILES) const;
  // The last pile that is marked as selected, if any.
  Pile* SelectedStack() const;
  // The highest pile whose rectangle holds the point, if any.
  Pile* FindStack(Point point) const;

  std::deque<ScoreItem> scoreItems;
  std::vector<HelpLabel> helpLabels;
  std::span<const HelpKey> gameHelpText;

 private:
  template <typename Object, typename Base, typename... Arguments>
  static Object& Keep(std::vector<std::unique_ptr<Base>>& objects, Arguments&&... arguments) {
    return static_cast<Object&>(*objects.emplace_back(std::make_unique<Object>(std::forward<Arguments>(arguments)...)));
  }

  std::vector<Pooled<Pile>> cardStacks;
  std::vector<std::unique_ptr<CardRules>> ruleObjects;
  std::vector<std::unique_ptr<CardMatcher>> matchers;
};

}  // namespace baize
