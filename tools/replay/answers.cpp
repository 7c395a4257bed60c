/*
 * Turns the games' keys, the legal moves or the whole visible state of a game into JSON text.
 * Small describing functions each convert one element, ArrayOf applies them to a list, and dump
 * without an indent keeps the result on one line. The ordered JSON type writes keys in the order
 * in which the code names them.
 */
#include "replay/answers.h"

#include <nlohmann/json.hpp>

#include <array>

#include "engine/game_factory.h"
#include "engine/game_state.h"
#include "replay/legal_moves.h"

namespace baize {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the numeric value of a pile's spray, so the names must stand in the order of that
// enumeration.
constexpr std::array SPRAY_NAMES{"NONE", "PILE", "SOUTH", "SOUTH_EQUAL", "EAST", "WEST"};

template <typename Items, typename Describe>
Json ArrayOf(const Items& items, Describe describe) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json array = Json::array();
  for (const auto& item : items) array.push_back(describe(item));
  return array;
}

// Drops the fraction towards zero: 12.9 becomes 12 and -0.5 becomes 0.
int Whole(float boardUnits) { return static_cast<int>(boardUnits); }

Json DescribeHelpLabel(const HelpLabel& label) { return Json::array({label.label, label.item1, label.item2}); }

Json DescribePile(const Pile& pile) {
  return {{"x", Whole(pile.position.x)},
          {"y", Whole(pile.position.y)},
          {"slot", static_cast<int>(pile.baseNum)},
          {"spray", SPRAY_NAMES[static_cast<size_t>(pile.GetSpread().spray)]},
          {"spraySize", pile.GetSpread().size},
          {"state", pile.Pack()}};
}

Json DescribeLabel(const ScoreItem& item) {
  return {{"x", Whole(item.centre.x)},
          {"y", Whole(item.centre.y)},
          {"visible", item.visible},
          {"text", item.score},
          {"red", item.highlight}};
}

}  // namespace

std::string GamesAnswer() { return Json{{"games", GameFactory::GetAllGames()}}.dump(); }

// Each move is a bare triple of source pile, card position and target pile, such as [2,4,7].
std::string MovesAnswer(CardGame& game) {
  const auto describe = [](LegalMove move) { return Json::array({move.source, move.card, move.target}); };
  return Json{{"moves", ArrayOf(FindLegalMoves(game), describe)}}.dump();
}

// Position and outcome come from the global GameState, so the game passed in must be the one that
// is being played. The toast belongs to the screen and is therefore handed over separately.
std::string ShowAnswer(CardGame& game, const std::string& toast) {
  return Json{{"size", {Whole(game.BoardSize().width), Whole(game.BoardSize().height)}},
              {"help", ArrayOf(game.gameHelpText, std::identity{})},
              {"helpLabels", ArrayOf(game.helpLabels, DescribeHelpLabel)},
              {"piles", ArrayOf(game.Stacks(), DescribePile)},
              {"labels", ArrayOf(game.scoreItems, DescribeLabel)},
              {"position", GameState::currSeq},
              {"finished", GameState::finished},
              {"won", GameState::IsWon()},
              {"canComplete", game.CanAutoComplete()},
              {"score", game.GetBasicScore()},
              {"toast", toast}}
      .dump();
}

}  // namespace baize
