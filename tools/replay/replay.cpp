/*
 * Reads a line word by word and turns it into a query, a setting or a touch on the screen. Run
 * answers queries itself and hands other commands to a method that parses its own arguments.
 * Malformed input is reported by throwing BadLine. Options and game state are global, so they are
 * shared by all replays in the process.
 */
#include "replay/replay.h"

#include <cmath>
#include <map>

#include "core/game_options.h"
#include "core/text.h"
#include "games/catalogue.h"
#include "replay/answers.h"

namespace baize {
namespace {

// Some thirty years, which no sum of waits will take to the end of the clock.
constexpr int64_t LONGEST_WAIT = 1'000'000'000'000;

[[noreturn]] void Refuse(std::string_view problem, std::string_view word) {
  throw Replay::BadLine(std::string(problem).append(" \"").append(word).append("\""));
}

}  // namespace

// Hands out the words of a line one by one.
class Replay::Arguments {
 public:
  // Holds a view only, so the line must outlive this object and the words taken from it.
  explicit Arguments(std::string_view line) : rest(Trim(line)) {}

  std::string_view Word() {
    // Without a space left, find gives npos and the word is all that remains; at the end of the
    // line it is empty. From "down 10 20" the first call returns "down" and leaves "10 20".
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = Trim(rest.substr(word.size()));
    return word;
  }

  template <typename Type>
  Type Number() {
    const std::string_view word = Word();
    const std::optional<Type> number = ParseNumber<Type>(word);
    // Infinity and NaN are refused as well as text that does not parse.
    if (!number || !std::isfinite(*number)) Refuse("expected a number, not", word);
    return *number;
  }

  Point LastPoint() {
    // Braces evaluate from left to right, so x is read before y; a call in parentheses would not
    // promise that order.
    const Point point{Number<float>(), Number<float>()};
    End();
    return point;
  }

  std::string_view Rest() const { return rest; }

  void End() const {
    if (!rest.empty()) Refuse("did not expect", rest);
  }

 private:
  std::string_view rest;
};

Replay::Replay() {
  // The texts that the games write on the board, in English.
  headless.device.assetFolder = BAIZE_ASSETS_DIR;
  InstallCatalogue();
  GameOptions::Sync();
  GameState::Sync();
  // Nobody watches the celebration, and a long wait should not have to run it.
  GameOptions::winAnim = false;
}

// A blank line matches no command and gives no answer. The three queries refuse extra words before
// they look for a game.
std::optional<std::string> Replay::Run(std::string_view line) {
  Arguments arguments(line);
  const std::string_view command = arguments.Word();
  if (command == "games" || command == "moves" || command == "show") {
    arguments.End();
    if (command == "games") return GamesAnswer();
    return command == "moves" ? MovesAnswer(Game()) : ShowAnswer(Game(), screen.toast.text);
  }
  if (command == "option") {
    SetOption(arguments);
  } else if (command == "deal") {
    Deal(arguments);
  } else if (command == "set") {
    SetPile(arguments);
  } else if (!command.empty()) {
    Play(command, arguments);
  }
  return std::nullopt;
}

void Replay::SetOption(Arguments& arguments) {
  // The map points at the live options, so an assignment through it takes effect at once.
  // Landscape is handled apart because it chooses a screen for the device.
  static const std::map<std::string_view, bool*> STORED_OPTIONS{{"stockRight", &GameOptions::stockRight},
                                                                {"autoFlip", &GameOptions::autoFlip},
                                                                {"markDone", &GameOptions::markDone},
                                                                {"tapMove", &GameOptions::tapMove}};
  const std::string_view name = arguments.Word();
  const std::string_view value = arguments.Rest();
  if (value != "0" && value != "1") Refuse("expected 0 or 1, not", value);
  if (name == "landscape") {
    headless.device.screen = value == "1" ? HeadlessDevice::LANDSCAPE : HeadlessDevice::PORTRAIT;
  } else if (STORED_OPTIONS.contains(name)) {
    *STORED_OPTIONS.at(name) = value == "1";
  } else {
    Refuse("there is no option", name);
  }
}

void Replay::Deal(Arguments& arguments) {
  // The seed comes first and the rest of the line is the key. Both are checked before the game on
  // the table is replaced.
  const auto seed = arguments.Number<uint64_t>();
  if (arguments.Rest().empty()) throw BadLine("expected a game's key");
  screen.StartGame(std::string(arguments.Rest()), DealKind::PLAY, seed);
}

void Replay::SetPile(Arguments& arguments) {
  const int index = arguments.Number<int>();
  // Game() throws if nothing has been dealt, so the range is only checked against a real table.
  if (index < 0 || index >= Game().Stacks().Count()) Refuse("there is no pile", std::to_string(index));
  Game().Stack(index).Unpack(arguments.Rest());
}

void Replay::Play(std::string_view command, Arguments& arguments) {
  static const std::map<std::string_view, void (*)(GameController&)> CONTROLS{
      {"undo", [](GameController& on) { on.Undo(); }},
      {"redo", [](GameController& on) { on.Redo(); }},
      {"restart", [](GameController& on) { on.RestartGame(GameController::Restart::SAME_DEAL); }},
      {"resume", [](GameController& on) { on.RefreshDisplay(); }},
      {"complete", [](GameController& on) { on.StartAutoComplete(); }},
  };
  if (command == "down") {
    const Point point = arguments.LastPoint();
    // Cleared before the press, so that a later "show" does not report a toast from before this
    // touch. The point is parsed first, and a bad line leaves the toast alone.
    screen.toast.text.clear();
    screen.PointerDown(point);
  } else if (command == "move") {
    screen.PointerDrag(arguments.LastPoint());
  } else if (command == "up") {
    arguments.End();
    screen.PointerUp();
  } else if (command == "wait") {
    const auto time = arguments.Number<int64_t>();
    arguments.End();
    // Time cannot run backwards, and the upper limit keeps the sum of waits within the clock's
    // range.
    if (time < 0 || time > LONGEST_WAIT) Refuse("cannot wait", std::to_string(time));
    headless.Advance(Millis(time));
  } else if (CONTROLS.contains(command)) {
    arguments.End();
    // Before the first deal these controls are accepted and do nothing, whereas "moves", "show"
    // and "set" refuse the line.
    if (screen.Game()) CONTROLS.at(command)(screen);
  } else {
    Refuse("there is no command", command);
  }
}

// Turns a missing game into a BadLine, so callers can use the reference without a check of their
// own.
CardGame& Replay::Game() const {
  if (!screen.Game()) throw BadLine("no game has been dealt");
  return *screen.Game();
}

}  // namespace baize
