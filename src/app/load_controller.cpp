/*
 * Fills the catalogue, the language and the stores within one storage transaction, and withdraws
 * the shared controller pointer at the end.
 */
#include "app/load_controller.h"

#include "app/main_controller.h"
#include "app/progress/game_statistics.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/storage.h"
#include "games/catalogue.h"

namespace baize {

LoadController::LoadController(MainController& controller) {
  const Storage::Transaction transaction;
  InstallCatalogue();
  LangUtils::Init();
  // The controller is still being built, so what runs from here must not use its later members.
  MainController::inst = &controller;
  GameOptions::Sync();
  GameState::Sync();
  GameStatistics::Sync();
}

LoadController::~LoadController() { MainController::inst = nullptr; }

}  // namespace baize
