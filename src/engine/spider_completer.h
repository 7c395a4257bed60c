// The completer of games that end with runs being joined among a group of piles. Removing a full run is the game's job.
#pragma once

#include "engine/auto_completer.h"
#include "engine/sequence.h"

namespace baize {

class SpiderCompleter : public AutoCompleter {
 public:
  struct Settings {
    PileGroup piles;
    bool useEmpty = false;  // empty piles may take runs, so a pile may hold several
    bool anySuit = false;
  };

  SpiderCompleter(CardGame& game, Settings settings)
      : AutoCompleter(game), settings(settings), run{Direction::DOWN, settings.anySuit ? Suits::ANY : Suits::SAME} {}

  bool CanComplete() override;
  bool NextStep() override;

 private:
  // One for each run and a half more for one of thirteen cards; negative for a pile with a face-down card.
  float GetSeqCount(const Pile& stack) const;
  bool MoveSeqToJoin(Pile& source);

  Settings settings;
  Sequence run;
};

}  // namespace baize
