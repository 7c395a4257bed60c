// A game's life, and the cycle that follows every action.
#include "engine/card_game.h"

#include <algorithm>

#include "core/game_options.h"
#include "core/sound_manager.h"
#include "core/text.h"
#include "core/unix_time.h"
#include "engine/game_factory.h"
#include "engine/game_state.h"

namespace baize {
namespace {

// A foundation that is finished with no more cards than this is not worth a mark.
constexpr int MAX_CARDS_UNMARKED = 5;

}  // namespace

std::unique_ptr<CardGame> CardGame::BuildBoard(GameStage& stage) {
  std::unique_ptr<CardGame> game = GameFactory::GetGame(GameState::gameName);
  game->stage = &stage;
  game->AddGameItems();
  return game;
}

std::unique_ptr<CardGame> CardGame::StartGame(GameStage& stage) {
  std::unique_ptr<CardGame> game = BuildBoard(stage);
  game->AddItemContents();
  game->SaveItems();
  game->clock.StartTimers();
  game->gameScore.Init(GameFactory::GetWinRate(GameState::gameName));
  game->gameScore.StartGame(game->Stacks());
  return game;
}

std::unique_ptr<CardGame> CardGame::ResumeGame(GameStage& stage) {
  if (GameState::preview) return StartGame(stage);
  const std::optional<std::string> position = GameState::LoadItems(GameState::currSeq);
  if (!position) {
    GameState::NewGame(GameState::gameName, DealKind::PLAY);
    return StartGame(stage);
  }
  std::unique_ptr<CardGame> game = BuildBoard(stage);
  game->PostAction(GameAction::LOAD);
  game->LoadItems(*position);
  game->clock.LoadTimers();
  game->gameScore.Init(GameFactory::GetWinRate(GameState::gameName));
  return game;
}

std::unique_ptr<CardGame> CardGame::DealPreview(const std::string& gameName, std::optional<uint64_t> seed) {
  static GameStage offScreen;
  const GameState::Keeper gameInPlay;
  // A preview is always dealt wide with the stock on the left. The player's options come back first, even when the
  // deal fails, so that the next flush of the options cannot store the preview's.
  struct PreviewLayout {
    bool stockRight = std::exchange(GameOptions::stockRight, false);
    PreviewLayout() { GameOptions::mockLandscape = true; }
    PreviewLayout(const PreviewLayout&) = delete;
    PreviewLayout& operator=(const PreviewLayout&) = delete;
    ~PreviewLayout() {
      GameOptions::mockLandscape = false;
      GameOptions::stockRight = stockRight;
      GameOptions::UpdateScreenStats();
    }
  };
  const PreviewLayout layout;
  GameState::NewGame(gameName, DealKind::PREVIEW, seed);
  std::unique_ptr<CardGame> game = StartGame(offScreen);
  game->UpdateCardImages();
  return game;
}

void CardGame::UpdateReqSize(int width, int height) {
  boardSize = {static_cast<float>(width), static_cast<float>(height)};
  stage->UpdateReqSize(boardSize);
}

// Only a win earns the bonuses: a game can also end lost.
int CardGame::GetBasicScore() const { return gameScore.GetTotalScore(GameState::IsWon(), clock.GetGameTime()); }

void CardGame::UpdateCardImages() {
  for (Pile& pile : Stacks()) pile.UpdateCardImagesIfDirty();
  if (drag) drag->cards->UpdateCardImagesIfDirty();
}

std::vector<PlacedImage> CardGame::Pictures() const {
  std::vector<PlacedImage> pictures;
  for (const Pile& pile : Stacks()) pile.AppendPictures(pictures);
  return pictures;
}

std::vector<PlacedImage> CardGame::DragPictures() const {
  std::vector<PlacedImage> pictures;
  if (drag) drag->cards->AppendPictures(pictures);
  return pictures;
}

void CardGame::PostAction(GameAction /*action*/) {
  for (Pile& pile : Stacks()) {
    if (pile.markNum == Mark::SELECTED || pile.markNum == Mark::DROP_TARGET) pile.markNum = Mark::NONE;
  }
}

void CardGame::FinalAction(GameAction action) {
  for (Pile& pile : Stacks()) {
    CardRules& rules = *pile.rules;
    if (rules.autoDrop && rules.finishNum != RuleSettings::ALWAYS_FINISHED) {
      const bool done = GameOptions::markDone && pile.GetSize() > MAX_CARDS_UNMARKED && rules.IsFinished(*this, pile);
      pile.markNum = done ? Mark::FINISHED : Mark::NONE;
    }
    if (GameOptions::autoFlip && action != GameAction::CHANGE && rules.click == Click::SHOW && pile.TopCard().down &&
        !StackCovered(pile)) {
      pile.TurnTop(Face::UP);
    }
    pile.ClearHighlights();
  }
  UpdateScore();
  if (autoCompleter) autoCompleter->ResetSearchCache();
}

void CardGame::UpdateScore() {
  gameScore.UpdateScore(Stacks());
  stage->UpdateScoreBar();
}

void CardGame::RunActions(GameAction action) {
  PostAction(action);
  FinalAction(action);
}

void CardGame::CompleteAction(GameAction action) {
  RunActions(action);
  SaveItems();
  CheckFinished();
}

// A position is a header and a line for each pile. Of the header only the generator's state is read back.
void CardGame::SaveItems() {
  const bool wasStarted = GameState::started;
  std::string position = "s=";
  position.append(std::to_string(GameState::currSeq));
  position.append(";t=").append(std::to_string(UnixTime::CurrentTimeMillis()));
  position.append(";r=").append(std::to_string(GameState::randSeed));
  for (const Pile& pile : Stacks()) position.append("\n").append(pile.Pack());
  GameState::SaveItems(position);
  RunActions(GameAction::CHANGE);
  if (GameState::started && !wasStarted) stage->FirstMoveMade();
}

void CardGame::LoadItems(std::string_view position) {
  const auto lines = Split(position, '\n');
  for (const std::string_view field : Split(lines.front(), ';')) {
    if (!field.starts_with("r=")) continue;
    GameState::randSeed = ParseNumber<uint64_t>(field.substr(2)).value_or(GameState::randSeed);
  }
  for (Pile& pile : Stacks()) {
    if (pile.index + 1 < std::ssize(lines)) pile.Unpack(lines[pile.index + 1]);
  }
  RunActions(GameAction::CONFIG);
}

void CardGame::CheckFinished() {
  if (GameState::finished) {
    // A game that its own rules ended without a win stops its clock there, as a win does.
    if (clock.IsRunning()) clock.PauseTimers();
    return;
  }
  CheckAutoComplete();
  if (!std::ranges::all_of(Stacks(), [this](Pile& pile) { return pile.rules->IsFinished(*this, pile); })) {
    SoundManager::PlaySound(SoundManager::Sound::Move);
    return;
  }
  clock.PauseTimers();
  GameState::SetFinished(Outcome::WON);
  UpdateScore();
  stage->GameWon();
}

}  // namespace baize
