/*
 * Runs a pairs game on a grid of face-down cards, with a number of lives kept in storage. A click
 * on a face-down card reaches TurnCard, which waits for a second card, then settles the two and
 * leaves their pictures in `coverCard` until DelayedAction or the next turn clears them. SetLife
 * saves the lives, and building the board reads them back.
 */
#include "games/common/bases/memory_game.h"

#include <string>
#include <vector>

#include "core/storage.h"
#include "engine/board_texts.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

constexpr std::string_view LIFE_POINTS = "lifePoints";
constexpr double SHOW_TIME = 0.7;
constexpr std::array helpText{help_objective, help_obj_remove_all_with_lives, help_rules, help_mch_memory};

}  // namespace

struct MemoryGame::WorkingRules final : CardRules {
  ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
    return stack.TopCard().down ? static_cast<MemoryGame&>(game).TurnCard(stack) : ClickResult::NONE;
  }
};

void MemoryGame::AddGameItems() {
  const int spaces = table.columns * table.rows;
  const int width = 6 + 77 * table.columns;
  UpdateReqSize(width, 78 + 102 * table.rows);
  gameHelpText = helpText;
  // The lives are saved apart from the position, so taking back a move would not restore them.
  canUndo = false;
  AddPiles(Grid{.count = spaces, .columns = table.columns, .x = 6, .y = 78, .pitchX = 77, .pitchY = 102},
           Slot::FOUNDATION, ONE_SPOT, AddRules<WorkingRules>(), help_lbl_working_spaces_v);
  AddScoreItem({width / 2, 30});
  AddHelpLabel(help_lbl_lives, spaces, spaces);
  life = Storage::GetInt(LIFE_POINTS, table.startLife);
  ShowLife();
}

void MemoryGame::AddItemContents() {
  Pile deck;
  // The ranks repeat every ten cards, so 20 spaces hold two of each and 40 hold four. The number
  // of spaces must be a multiple of 20, or some rank has an odd card that can never be paired.
  for (int i = 0; i < Stacks().Count(); ++i) deck.Add({table.suit, ACE + i % TEN});
  deck.Shuffle();
  DealEach(deck, Stacks(), {.down = 1});
  SetLife(table.startLife);
}

ClickResult MemoryGame::TurnCard(Pile& space) {
  ClearShowCards();
  space.TurnTop(Face::UP);
  std::vector<Pile*> turned;
  // The table itself remembers the first card of a turn: a settled turn leaves no card face up
  // unless it loses the game, so this finds one card or two.
  for (Pile& pile : Stacks()) {
    if (!pile.IsEmpty() && !pile.TopCard().down) turned.push_back(&pile);
  }
  if (turned.size() == 1) return ClickResult::MARKED;

  const bool alike =
      std::ranges::all_of(turned, [&space](Pile* pile) { return pile->TopCard().value == space.TopCard().value; });
  if (!alike) SetLife(life - 1);
  // A loss returns before the cards are turned back, so both stay face up with their marks.
  if (!alike && life <= 0) {
    for (Pile* pile : turned) pile->markNum = Mark::LOST;
    GameState::SetFinished(Outcome::LOST);
    return ClickResult::CHANGED;
  }

  // The turn is over at once; only the pictures of its cards stay for a moment.
  for (Pile* pile : turned) {
    // The picture must be taken first, as the card is about to be deleted or turned face down.
    pile->coverCard = pile->TopCard();
    if (alike) {
      pile->Delete(1);
    } else {
      pile->TurnTop(Face::DOWN);
    }
  }
  SetDelayTime(SHOW_TIME);
  return alike ? ClickResult::CHANGED : ClickResult::MARKED;
}

void MemoryGame::SetLife(int newLife) {
  life = newLife;
  // The label is refreshed for a preview too; only the saving below is left out.
  ShowLife();
  // Drawing a thumbnail must not give a player's lives back.
  if (GameState::preview) return;
  Storage::SetInt(LIFE_POINTS, life);
  Storage::Save();
}

void MemoryGame::ShowLife() {
  scoreItems.front().score = LangUtils::GetString(board_texts::LIVES, life);
  scoreItems.front().highlight = life <= 0;
}

void MemoryGame::ClearShowCards() {
  for (Pile& space : Stacks()) space.coverCard = {};
}

}  // namespace baize::games
