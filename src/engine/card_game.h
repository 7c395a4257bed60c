// The base of every game. A game supplies its board (AddGameItems), its deal (AddItemContents) and what follows a move
// (PostAction); the base turns touches into moves, saves every position, keeps the score and sees the win.
//
//   new deal   AddGameItems, AddItemContents, save
//   an action  PostAction and FinalAction (MOVE or CLICK), save, the win check
//   a save     stores the position, then PostAction and FinalAction (CHANGE)
//   resume     AddGameItems, PostAction (LOAD) on the empty piles, load
//   a load     undo, redo and resume: reads a position, then PostAction and FinalAction (CONFIG)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/auto_completer.h"
#include "engine/board.h"
#include "engine/game_score.h"
#include "engine/game_stage.h"
#include "engine/play_clock.h"
#include "platform/step.h"

namespace baize {

enum class GameAction { LOAD, MOVE, CLICK, CHANGE, CONFIG };

class CardGame : public Board {
 public:
  CardGame() = default;
  CardGame(const CardGame&) = delete;
  CardGame& operator=(const CardGame&) = delete;
  virtual ~CardGame() = default;

  // For the games

  void UpdateReqSize(int width, int height);
  template <typename Completer, typename... Arguments>
  Completer& SetCompleter(Arguments&&... arguments) {
    autoCompleter = std::make_unique<Completer>(*this, std::forward<Arguments>(arguments)...);
    return static_cast<Completer&>(*autoCompleter);
  }
  // The cards of every deal where they are not whole packs: the ranks `fromRank` to `toRank`, counted round the corner
  // as by MakeDeck, less `without`, in `suits` of the four suits, `copies` times each.
  struct PartPacks {
    int copies = 1;
    int suits = static_cast<int>(SUITS.size());
    int fromRank = ACE;
    int toRank = KING;
    int without = 0;
  };
  // A game whose rules play with fewer cards than whole packs says which, so that a deal that drops a card shows.
  virtual std::optional<PartPacks> CardsInPlay() const { return std::nullopt; }
  void ShowToast(const std::string& text) { stage->ShowToast(text); }
  void SetDelayTime(double seconds) { stage->SetDelayTime(seconds); }
  virtual void DelayedAction() {}

  // A game's life (card_game.cpp). The first two make the game that GameState names.

  static std::unique_ptr<CardGame> StartGame(GameStage& stage);
  // A game whose stored position is lost or damaged is dealt anew.
  static std::unique_ptr<CardGame> ResumeGame(GameStage& stage);
  // A deal to look at: wide, with the stock on the left. The game in play, stored or not, is left as it was.
  // Without a seed, the time gives one.
  static std::unique_ptr<CardGame> DealPreview(const std::string& gameName,
                                               std::optional<uint64_t> seed = std::nullopt);

  Size BoardSize() const { return boardSize; }
  int GetBasicScore() const;
  // Lays out the piles whose cards have changed.
  void UpdateCardImages();
  // What lies on the board, and the cards that are dragged over it.
  std::vector<PlacedImage> Pictures() const;
  std::vector<PlacedImage> DragPictures() const;

  // Touches, in board units (card_game_touch.cpp)

  void PointerDown(Point locn);
  void PointerDrag(Point locn);
  void PointerUp();
  // False when there was no drag.
  bool CancelDrag();
  bool IsDragging() const { return drag.has_value(); }

  // Undo, hints and playing out (card_game_assist.cpp)

  bool CanUndo() const;
  bool DoUndo();
  bool CanRedo() const;
  bool DoRedo();
  bool CanHint();
  void DoHint();
  bool CanAutoComplete();
  bool IsAutoCompleting() const { return autoRoutine.IsRunning(); }
  void StartAutoComplete();
  // Goes on with a completion that the player has asked for before.
  void CheckAutoComplete();
  void SkipAutoComplete() { autoCompMode = AutoCompMode::MANUAL; }
  void StopAutoComplete() { autoRoutine.Stop(); }

  PlayClock clock;

 protected:
  virtual void AddGameItems() = 0;
  virtual void AddItemContents() = 0;
  virtual ClickResult ClickScore(int /*scoreNum*/) { return ClickResult::NONE; }
  // The base clears the selection and the drop mark. An override calls it first.
  virtual void PostAction(GameAction action);
  // The base marks finished foundations, turns cards up if the player wants that, and updates the score.
  virtual void FinalAction(GameAction action);

  bool canUndo = true;

 private:
  enum class AutoCompMode { ASK, AUTO, MANUAL };

  struct Drag {
    Pooled<Pile> cards;
    Pile* source;
    Pile* target;  // under the finger, if any
    Point start;
    Point offset;                   // of the finger from the cards' corner
    std::optional<Millis> tapEnds;  // none once the finger has strayed
  };

  static std::unique_ptr<CardGame> BuildBoard(GameStage& stage);
  void RunActions(GameAction action);
  void CompleteAction(GameAction action);
  void SaveItems();
  void LoadItems(std::string_view position);
  void CheckFinished();
  void UpdateScore();

  void CheckScoreClick(Point locn);
  void TakeCards(Pile& source, int pos, Point locn);
  void CalcDragCorner(Point locn);
  void ClearDropMark();
  bool DropCards(Pile& target, DropCheckType check);
  void AutoDrop();

  Step AutoComplete();

  GameStage* stage = nullptr;
  Size boardSize;
  GameScore gameScore;
  std::optional<Drag> drag;
  std::unique_ptr<AutoCompleter> autoCompleter;
  AutoCompMode autoCompMode = AutoCompMode::ASK;
  Step autoRoutine;
};

}  // namespace baize
