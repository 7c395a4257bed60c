/*
 * Deals the preview once gameInPlay, the first member, has taken charge of the record in play.
 */
#include "engine/apart_game.h"

namespace baize {

ApartGame::ApartGame(const std::string& gameName, uint64_t seed) {
  GameState::NewGame(gameName, DealKind::PREVIEW, seed);
  game = CardGame::StartGame(stage);
  game->UpdateCardImages();
}

}  // namespace baize
