#include "recorded/walk.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/game_state.h"
#include "replay/legal_moves.h"
#include "replay/replay.h"

namespace baize {
namespace {

constexpr int STEPS = 240;
constexpr int MOVES_EVERY = 20;
constexpr int PROBE_EVERY = 12;
// A press that moves no further than this either way is a tap. A drag so short goes off the board first.
constexpr float NEAR = 17;
constexpr Point OFF_THE_BOARD{-100, -100};

// FNV-1a: the same number for a key on every machine.
uint64_t KeyHash(std::string_view key) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char letter : key) {
    hash ^= static_cast<unsigned char>(letter);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string Number(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

std::string At(Point point) { return Number(point.x) + ' ' + Number(point.y); }

// Runs each line and keeps it with its answer.
class Transcript {
 public:
  void Run(const std::string& line) {
    text += line;
    text += '\n';
    if (const auto answer = replay.Run(line)) {
      text += *answer;
      text += '\n';
    }
  }

  CardGame& Game() const { return *replay.CurrentGame(); }

  std::string text;

 private:
  Replay replay;
};

class Walk {
 public:
  explicit Walk(const std::string& game)
      : game(game), hash(KeyHash(game)), random(static_cast<uint32_t>(hash % (std::minstd_rand::modulus - 1) + 1)) {}

  std::string Take() {
    // Both sides of the board and both shapes of the screen, game by game.
    transcript.Run("option landscape " + std::to_string(hash >> 40 & 1));
    transcript.Run("option stockRight " + std::to_string(hash >> 41 & 1));
    Deal();
    for (int step = 1; step <= STEPS; ++step) {
      if (!Complete()) Step();
      if (GameState::finished) {
        transcript.Run("show");
        Deal();
      } else if (step % MOVES_EVERY == 0) {
        transcript.Run("moves");
      } else if (step % PROBE_EVERY == 0) {
        ProbeEmptyPile();
      }
    }
    transcript.Run("moves");
    transcript.Run("show");
    return std::move(transcript.text);
  }

 private:
  int Draw(size_t count) { return static_cast<int>(random() % count); }

  void Deal() { transcript.Run("deal " + std::to_string(hash % 1'000'000 + deals++) + ' ' + game); }

  void Tap(std::optional<Point> point) {
    if (!point) return;
    transcript.Run("down " + At(*point));
    transcript.Run("up");
  }

  void Drag(const Pile& source, int card, const Pile& target) {
    const CardGame& table = transcript.Game();
    const std::optional<Point> from = FindTouchPoint(table, source, card);
    const std::optional<Point> to = FindTouchPoint(table, target);
    if (!from || !to) return;
    transcript.Run("down " + At(*from));
    // So near, it would be a tap.
    if (std::abs(to->x - from->x) <= NEAR && std::abs(to->y - from->y) <= NEAR)
      transcript.Run("move " + At(OFF_THE_BOARD));
    transcript.Run("move " + At(*to));
    transcript.Run("up");
  }

  // Mostly a move that gets on: to a foundation, or one that empties a pile or uncovers a face-down card, so that a
  // walk reaches empty piles, won foundations and the end of the stock; else any listed move.
  std::optional<LegalMove> ChooseMove(CardGame& table) {
    const std::vector<LegalMove> moves = FindLegalMoves(table);
    std::vector<LegalMove> onwards;
    for (const LegalMove move : moves) {
      const Pile& source = table.Stack(move.source);
      if (table.Stack(move.target).rules->autoDrop || move.card == 0 || source.Cards()[move.card - 1].down) {
        onwards.push_back(move);
      }
    }
    if (!onwards.empty() && Draw(3) != 0) return onwards[Draw(onwards.size())];
    if (moves.empty()) return std::nullopt;
    return moves[Draw(moves.size())];
  }

  // A pile that deals when it is tapped, such as the stock; else any pile.
  const Pile& ChooseDealer(const CardGame& table) {
    std::vector<const Pile*> dealers;
    for (const Pile& pile : table.Stacks()) {
      if (pile.rules->click >= Click::DEAL1_ONLY && pile.rules->click <= Click::DEAL3) dealers.push_back(&pile);
    }
    if (dealers.empty()) return table.Stack(Draw(table.Stacks().Count()));
    return *dealers[Draw(dealers.size())];
  }

  // What may go to an empty pile, which a walk seldom reaches: one pile is emptied, the moves are listed, and the game
  // is rebuilt from its saved position.
  void ProbeEmptyPile() {
    transcript.Run("set " + std::to_string(Draw(transcript.Game().Stacks().Count())) + " c=");
    transcript.Run("moves");
    transcript.Run("resume");
  }

  // Two cards for the matcher, mostly two that it pairs (or one that goes alone, twice), among the uncovered top cards
  // of the piles that a tap offers to it; else any two piles.
  std::pair<const Pile*, const Pile*> ChoosePair(CardGame& table) {
    std::vector<Pile*> open;
    for (Pile& pile : table.Stacks()) {
      if (pile.rules->click == Click::MATCH && !pile.IsEmpty() && !table.StackCovered(pile)) open.push_back(&pile);
    }
    std::vector<std::pair<const Pile*, const Pile*>> pairs;
    for (Pile* first : open) {
      if (first->rules->matcher->MatchPair(table, *first, nullptr)) pairs.emplace_back(first, first);
      for (Pile* second : open) {
        if (second != first && first->rules->matcher->MatchPair(table, *first, second))
          pairs.emplace_back(first, second);
      }
    }
    if (!pairs.empty() && Draw(3) != 0) return pairs[Draw(pairs.size())];
    if (open.size() < 2) {
      const int piles = table.Stacks().Count();
      return {&table.Stack(Draw(piles)), &table.Stack(Draw(piles))};
    }
    return {open[Draw(open.size())], open[Draw(open.size())]};
  }

  // Of forty: 24 listed moves, 3 taps on the stock, 3 pairs, 3 taps on a pile or a card, 2 drags between any two piles,
  // 2 undos, a redo, a wait or a resume, and a restart one time in three.
  void Step() {
    CardGame& table = transcript.Game();
    const int piles = table.Stacks().Count();
    const Pile& pile = table.Stack(Draw(piles));
    const int kind = Draw(40);
    if (kind < 24) {
      if (const std::optional<LegalMove> move = ChooseMove(table)) {
        return Drag(table.Stack(move->source), move->card, table.Stack(move->target));
      }
      return Tap(FindTouchPoint(table, ChooseDealer(table)));
    }
    if (kind < 27) return Tap(FindTouchPoint(table, ChooseDealer(table)));
    if (kind < 30) {
      const auto [first, second] = ChoosePair(table);
      Tap(FindTouchPoint(table, *first));
      return Tap(FindTouchPoint(table, *second));
    }
    if (kind < 32) return Tap(FindTouchPoint(table, pile));
    if (kind < 33) return Tap(FindTouchPoint(table, pile, pile.IsEmpty() ? 0 : Draw(pile.GetSize())));
    if (kind < 35) return Drag(pile, pile.IsEmpty() ? 0 : Draw(pile.GetSize()), table.Stack(Draw(piles)));
    if (kind < 37) return transcript.Run("undo");
    if (kind < 38) return transcript.Run("redo");
    if (kind == 38) return transcript.Run(Draw(2) == 0 ? "wait 1000" : "resume");
    // A restart comes seldom, so that a walk reaches far into its game.
    if (Draw(3) == 0) transcript.Run("restart");
  }

  // Plays a decided game out, now and then.
  bool Complete() {
    if (Draw(3) != 0 || !transcript.Game().CanAutoComplete()) return false;
    transcript.Run("complete");
    transcript.Run("wait 60000");
    return true;
  }

  const std::string game;
  const uint64_t hash;
  std::minstd_rand random;
  uint64_t deals = 0;
  Transcript transcript;
};

}  // namespace

std::string WalkTranscript(const std::string& game) { return Walk(game).Take(); }

std::string WalkFileName(const std::string& game) {
  std::string name;
  for (const char letter : game) {
    if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (name.ends_with('_')) name.pop_back();
  return name + ".txt";
}

}  // namespace baize
