// Every game's rules text as the rules screen shows it: one consistent text about that game, whose sentences on
// face-down cards, redeals and foundations follow from how the game plays.
#include "engine/rules_text.h"

#include <gmock/gmock.h>

#include <regex>

#include "core/lang_utils.h"
#include "core/storage.h"
#include "engine/apart_game.h"
#include "engine/deck.h"
#include "games/catalogue.h"
#include "games/common/dealing.h"
#include "games/common/pile_kinds.h"
#include "support/game_test.h"

namespace baize {
namespace {

using testing::HasSubstr;
using testing::Not;

class RulesText : public GameTest {
 protected:
  // The whole text in English, one paragraph a line.
  std::string Text(const std::string& game) {
    Deal(game);
    std::string text;
    for (const RulesParagraph& paragraph : RulesParagraphs(ComposeRulesKeys(game, Game().gameHelpText))) {
      text += paragraph.text + '\n';
    }
    return text;
  }

  // Whether a tap turns up a face-down card of some pile where it lies, on a fresh deal, once the cards over it and
  // every later pile, which could cover it, are gone.
  bool TapTurnsAFaceDownCard(const std::string& game) {
    for (int index = 0; index < std::ranges::distance(Game().Stacks()); ++index) {
      Deal(game);
      const std::span<const Card> cards = Stack(index).Cards();
      const auto down = std::ranges::find_if(cards.rbegin(), cards.rend(), &Card::down);
      if (down == cards.rend()) continue;
      Stack(index).Delete(static_cast<int>(down - cards.rbegin()));
      for (Pile& other : Game().Stacks()) {
        if (other.index > index) other.Delete(other.GetSize());
      }
      const int size = Stack(index).GetSize();
      Tap(index);
      if (Stack(index).GetSize() == size && !Stack(index).TopCard().down) return true;
    }
    return false;
  }
};

TEST_F(RulesText, NoGameHedgesOrSpeaksOfWhatItDoesNotHave) {
  LangUtils::SetLocale("en");
  GameOptions::autoFlip = false;
  const std::regex hedge(R"(unless these rules|say otherwise|if any|where there is|If they never)");
  const std::string faceDown = "When an uncovered card is face down, tap it to turn it up.";
  // Their own words tell how their face-down cards turn.
  const std::set<std::string> ownFaceDownRules{"Memory", "Small Memory"};
  for (const std::string& game : GameFactory::GetAllGames()) {
    SCOPED_TRACE(game);
    const std::string text = Text(game);
    EXPECT_FALSE(std::regex_search(text, hedge)) << text;
    const bool turns = TapTurnsAFaceDownCard(game) && !ownFaceDownRules.contains(game);
    EXPECT_EQ(text.find(faceDown) != std::string::npos, turns) << text;
    // One rule on redeals, said once.
    const bool never = text.find("There is no redeal") != std::string::npos;
    const bool mays = text.find("You may redeal") != std::string::npos;
    EXPECT_FALSE(never && mays) << text;
    EXPECT_EQ(text.find("There is no redeal"), text.rfind("There is no redeal")) << text;
    EXPECT_EQ(text.find("put on the reserve"), text.rfind("put on the reserve")) << text;
  }
}

TEST_F(RulesText, TheBoardsOwnSentencesStandWhereTheyBelong) {
  LangUtils::SetLocale("en");
  struct Case {
    std::string game;
    std::string says;
    std::string never;
  };
  const std::vector<Case> cases{
      {"Spider4", "while cards last. There is no redeal.\n", "You may redeal"},
      {"Perpetual", "for dealing again. You may redeal as often as you like.\n", "tap them. You may redeal"},
      {"Mean Deal", "would change the piles. You may redeal as often as you like.\n", "There is no redeal"},
      {"Perseverance", "would change the piles. You may redeal twice.\n", "as often as you like"},
      // The rule on redeals closes the stock's paragraph.
      {"Colorado", "by itself. Cards cannot be moved from one pile onto another. There is no redeal.\n", "unless"},
      {"Interregnum", "while cards last. Cards cannot be moved from one pile onto another. There is no redeal.\n",
       "last. There is no redeal."},
      {"Frog",
       "never to the piles.\nTap the stock to turn one card onto the waste. You must place it before you turn "
       "the next. There is no redeal.\n",
       "the piles. There is no redeal."},
      {"Tri Peaks",
       "a King on an Ace. When an uncovered card is face down, tap it to turn it up. There is no redeal.\n",
       "There is no redeal. When"},
      // A waste that cards are played onto gives none back; one that is played from does.
      {"Golf", "Tap the stock to turn one card onto the waste. Drag any uncovered card", "The top card of the waste"},
      {"Pas De Deux", "Tap the stock to turn one card onto the waste. You may redeal once",
       "The top card of the waste"},
      {"Light and Shade", "Tap the stock to turn one card onto the waste. The top card of the waste is in play.",
       "any card may fill an empty pile"},
      // A reserve that takes no card says so once, in its own paragraph; one that takes cards does not.
      {"Three Blind Mice", "ready to play. No card may be put on the reserve. Reserve cards can go to the piles.\n",
       "any place here"},
      {"Arizona", "or the piles. No card may be put on the reserve.\n", "You cannot move a card to an empty place"},
      {"Gate", "a foundation or a rail. No card may be put on any place here, empty or not.\n", "the reserve"},
      {"Light and Shade", "ready to play. No card may be put on the reserve. An empty place here is refilled",
       "Once both are empty, any card"},
      {"Seven Devils", "Only the top one is in play. No card may be put on the reserve.", "seven cards. No card"},
      {"Raglan", "played in any order. No card may be put on the reserve. Reserve cards", "reserve. No card"},
      {"Needle", "you may put any card on it", "No card may be put"},
      // An empty pile takes whatever may be dragged.
      {"Wasp", "in order or not. Any card may fill an empty pile, alone or with the cards on it.", "Any card or run"},
      {"Light and Shade", "Any card or run may fill an empty pile.", "alone or with the cards on it"},
      {"Twenty", "An empty pile is refilled automatically from the stock.", "waste"},
      {"Doublets", "An empty pile is refilled automatically from the stock. You cannot fill it yourself.", "waste"},
      {"Anubis", "one card onto each waste beside it. The top card of every waste is in play.", "three cards onto"},
      {"King Albert", "seven cards. All seven are in play, even where they overlap.", "every uncovered one"},
      {"Seven Devils", "seven cards. Only the top one is in play.", "All seven"},
      {"Castle", "from Ace to King. The top card of a foundation is still in play and may be moved off again.\n",
       "face down"},
      {"Fly", "You must place it before you turn the next. There is no redeal.", "unless"},
      {"Klondike", "alone or with the cards on it. When an uncovered card is face down, tap it to turn it up.\n",
       "There is no redeal"},
      {"Golf", "There is no redeal.", "face down"},
      {"Napoleon Square", "The top card of a foundation is still in play", "face down"},
      {"Alaska", "The top card of a foundation is still in play", "There is no redeal"},
      {"Sudden Death", "The top card of a foundation is still in play", "face down"},
      {"Fly", "There is no redeal.", "The top card of a foundation"},
      // A foundation gives back onto the waste, a cell or an emptied pile, or onto a foundation that builds the other
      // way, and where only the Ace foundations give back, the text names them.
      {"Alhambra", "from King to Ace. Each suit has one of each kind. The top card of a foundation is still in play",
       "face down"},
      {"Patriarchs", "The top card of a foundation is still in play", "face down"},
      {"Grandfather", "The top card of a foundation is still in play", "built up from the Ace"},
      {"Little Billee", "The top card of a foundation is still in play", "face down"},
      {"Twenty", "The top card of a foundation is still in play", "built up from the Ace"},
      {"Colorado", "The top card of a foundation is still in play", "built up from the Ace"},
      {"Rouge et Noir",
       "complete runs from the piles. The top card of a foundation built up from the Ace is still in play and may be "
       "moved off again.\n",
       "The top card of a foundation is"},
      {"Solid Square", "from the stock. Once both are empty, any card may fill an empty pile.", "reserve place"},
      {"Sixes and Sevens", "from the stock. Once both are empty, an empty place here stays empty.", "pile"},
      {"King's Way", "and an Ace goes only on a 2. When an uncovered card is face down, tap it to turn it up.\n",
       "waste is removed. When"},
      // A foundation whose cards the piles take back only once the stock is used up.
      {"Little Spider",
       "decides the colours. The top card of a foundation is still in play and may be moved off again.\n",
       "built up from the Ace"},
      // A stock that only fills the spaces, and then is gone.
      {"Elevens", "Tap the stock to fill the empty spaces. There is no redeal.\n", "You may redeal"},
      {"Steel Wheels", "Tap the stock to fill the empty spaces. There is no redeal.\n", "You may redeal"},
      {"Hurricane", "in the eye of the hurricane. There is no redeal.\n", "You may redeal"},
      {"Doublets", "You cannot fill it yourself. There is no redeal.\n", "You may redeal"},
      {"Seventeens", "from the stock. The others are not. There is no redeal.\n", "You may redeal"},
  };
  for (const auto& [game, says, never] : cases) {
    SCOPED_TRACE(game);
    const std::string text = Text(game);
    EXPECT_THAT(text, HasSubstr(says));
    EXPECT_THAT(text, Not(HasSubstr(never)));
  }
}

// Where a shared key says only what holds for all its games, the board adds what holds for some: a game gains the
// sentence where its deal shows the fact, and no other game does.
TEST_F(RulesText, SharedKeysGainTheSentencesThatTheirBoardsBearOut) {
  LangUtils::SetLocale("en");
  struct Case {
    std::string game;
    std::string says;
    std::string never;
  };
  const std::string showsStart = "An empty foundation shows the rank that starts it.";
  const std::string youSetStart = "No card is dealt to the foundations, so the first card you play";
  const std::string singly = "Move one uncovered card at a time.";
  const std::string dealtFull = "Each cell starts with one card.";
  const std::vector<Case> cases{
      // Empty foundations that show their first rank, and foundations all dealt an Ace.
      {"Sir Tommy", "such as any 7 on any 6. " + showsStart, "\n" + showsStart},
      {"Kingdom", "such as any 7 on any 6. " + showsStart, "\n" + showsStart},
      {"Fly", "such as any 7 on any 6.\n", showsStart},
      {"Kings", "such as any 7 on any 6.\n", showsStart},
      // Foundations that the player starts, and those that the deal starts.
      {"Chessboard", "on one of them. " + youSetStart, "If none was dealt"},
      {"Terrace", "on one of them. " + youSetStart, "If none was dealt"},
      {"Canfield", "on one of them. Build", youSetStart},
      {"Plait", "on one of them. Build", youSetStart},
      // Two packs said once, whether by the game's own words or the board's.
      {"Juvenile", "Remove all the cards from the table. This game uses two packs.\n", "Fourteen"},
      {"Spider1", "all spades.\n", "two packs"},
      {"Congress", "This game uses two packs.\n", "two packs. This game uses two packs"},
      // The places refilled, as the board has them.
      {"Courtyard", "An empty pile is refilled automatically with a waste card", "or space"},
      {"Octagon", "An empty pile is refilled automatically with a waste card", "or space"},
      {"Kingdom", "An empty space is refilled automatically with a waste card", "pile or space"},
      {"Royal Cotillion", "An empty space is refilled automatically with a waste card", "pile or space"},
      // Piles that give only their top cards, where no key says how many cards move.
      {"Congress", "such as any 6 on any 7. " + singly, "multiple"},
      {"Mean Deal", singly, "several"},
      {"Wheatsheaf", "the 7 of hearts. " + singly, "several"},
      {"Crescent", "the 7 of hearts. An Ace", "the 7 of hearts. " + singly},
      {"Beehive", "they are removed. Any card", singly},
      {"Klondike", "alone or with the cards on it.", singly},
      // Cells dealt full, and cells dealt empty or half full.
      {"Sultan", "until you are ready to play it. " + dealtFull, "ready to play it.\n"},
      {"Pharaoh's Grave", "until you are ready to play it. " + dealtFull, "ready to play it.\n"},
      {"Freecell", "until you are ready to play it.", dealtFull},
      {"Seahaven Towers", "until you are ready to play it.", dealtFull},
  };
  for (const auto& [game, says, never] : cases) {
    SCOPED_TRACE(game);
    const std::string text = Text(game);
    EXPECT_THAT(text, HasSubstr(says));
    EXPECT_THAT(text, Not(HasSubstr(never)));
  }
}

// Where a game says that the foundations on the left are built up and those on the right down, they are, with the stock
// on either side.
TEST_F(RulesText, TheFoundationsBuiltUpLieLeftOfThoseBuiltDown) {
  for (const std::string& game : GameFactory::GetAllGames()) {
    for (const bool stockRight : {false, true}) {
      GameOptions::stockRight = stockRight;
      Deal(game);
      if (std::ranges::find(Game().gameHelpText, help_fnd_lr_half_ace_to_king) == Game().gameHelpText.end()) break;
      SCOPED_TRACE(testing::Message() << game << ", stock right " << stockRight);
      float rightmostUp = -1;
      float leftmostDown = 1e9;
      for (const Pile& pile : Game().Stacks()) {
        if (pile.baseNum == RankSlot(ACE)) rightmostUp = std::max(rightmostUp, pile.position.x);
        if (pile.baseNum == RankSlot(KING)) leftmostDown = std::min(leftmostDown, pile.position.x);
      }
      EXPECT_GE(rightmostUp, 0);
      EXPECT_LT(leftmostDown, 1e9);
      EXPECT_LT(rightmostUp, leftmostDown);
    }
  }
  GameOptions::stockRight = false;
}

// Each sentence closes the paragraph on its kind of pile, or else the rules section, before the scoring.
TEST_F(RulesText, TheBoardsSentencesCloseTheirParagraphs) {
  LangUtils::SetLocale("en");
  RulesFacts facts;
  facts.turnsFaceDown = true;
  facts.takesBackFromFoundations = true;
  facts.neverRedeals = true;
  static constexpr std::array KEYS{help_objective,       help_obj_remove_all, help_rules,
                                   help_fnd_ace_to_king, help_ws_any_desc,    help_ws_multi_move,
                                   help_stk_deal_ws,     help_scores,         help_scr_poker_squares};
  EXPECT_THAT(
      ComposeRulesKeys(KEYS, facts),
      testing::ElementsAre(help_objective, help_obj_remove_all, help_rules, help_fnd_ace_to_king,
                           help_gen_fnd_take_back, help_ws_any_desc, help_ws_multi_move, help_gen_turn_face_down,
                           help_stk_deal_ws, help_gen_no_redeal, help_scores, help_scr_poker_squares));
  static constexpr std::array BARE{help_objective, help_obj_remove_all, help_rules, help_stk_deal_ws};
  EXPECT_THAT(ComposeRulesKeys(BARE, facts),
              testing::ElementsAre(help_objective, help_obj_remove_all, help_rules, help_stk_deal_ws,
                                   help_gen_no_redeal, help_gen_fnd_take_back, help_gen_turn_face_down));
  EXPECT_THAT(ComposeRulesKeys(std::span<const HelpKey>(), facts), testing::IsEmpty());
  // A game that cannot be dealt, or has no stock, keeps its own words.
  EXPECT_THAT(ComposeRulesKeys("no such game", KEYS), testing::ElementsAreArray(KEYS));
}

// The facts come from the rules, so every deal of a game gives the same ones, however the board is laid out; and
// reading them leaves the deal as it was, for the diagram.
TEST_F(RulesText, EveryDealOfAGameGivesTheSameFacts) {
  const auto packed = [](const CardGame& game) {
    std::vector<std::string> piles;
    for (const Pile& pile : game.Stacks()) piles.push_back(pile.Pack());
    return piles;
  };
  for (const std::string& game : GameFactory::GetAllGames()) {
    SCOPED_TRACE(game);
    const auto facts = [&game, &packed](uint64_t seed) {
      const ApartGame dealt(game, seed);
      const std::vector<std::string> before = packed(dealt.Game());
      const RulesFacts read = ReadRulesFacts(dealt.Game(), dealt.Game().gameHelpText);
      EXPECT_EQ(packed(dealt.Game()), before);
      return read;
    };
    const RulesFacts first = facts(1);
    for (const uint64_t seed : {2, 3, 4, 5}) EXPECT_EQ(facts(seed), first) << "seed " << seed;
    for (const auto& [landscape, stockRight] : {std::pair{true, false}, {false, true}, {true, true}}) {
      GameOptions::landscape = landscape;
      GameOptions::stockRight = stockRight;
      EXPECT_EQ(facts(1), first) << "landscape " << landscape << ", stock right " << stockRight;
    }
    GameOptions::landscape = GameOptions::stockRight = false;
  }
}

// Where a rule holds a card back until the stock is used up, play bears the sentence out: the piles take back a
// foundation's top card once the stock is empty, and not before.
TEST_F(RulesText, LittleSpiderTakesBackOnceTheStockIsUsedUp) {
  static constexpr int FOUNDATION = 0;
  static constexpr int PILE = 4;
  static constexpr int STOCK = 12;
  Deal("Little Spider");
  Arrange({{FOUNDATION, "AH 2H 3H"}, {PILE, "4C"}, {STOCK, "-KS"}});
  EXPECT_FALSE(Drag(FOUNDATION, PILE));
  Set(STOCK, "");
  EXPECT_TRUE(Drag(FOUNDATION, PILE));
  EXPECT_EQ(Cards(PILE), "4C 3H");
  const ApartGame dealt("Little Spider", 1);
  EXPECT_TRUE(ReadRulesFacts(dealt.Game(), dealt.Game().gameHelpText).takesBackFromFoundations);
}

// A game whose every deal and every probe of its rules notes which record it sees, and that tries to store a value and
// play a sound wherever its rules are asked.
class ProbedGame final : public CardGame {
 public:
  static inline int deals = 0;
  static inline std::vector<std::string> recordsSeen;

 private:
  struct NoisyRules final : CardRules {
    bool CanTake(CardGame& game, Pile& pile, int pos, int num) override {
      Note();
      return CardRules::CanTake(game, pile, pos, num);
    }
    bool CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check) override {
      Note();
      return CardRules::CanDrop(game, source, drag, target, check);
    }
  };

  static void Note() {
    recordsSeen.push_back(GameState::gameName + (GameState::preview ? " preview" : " in play"));
    if (!GameState::preview) Storage::SetInt("Probed", 1);
  }

  static constexpr std::array helpText{help_objective, help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king,
                                       help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddStack({6, 6}, Slot::FOUNDATION, SQUARED, AddRules<NoisyRules>(games::OpenFoundation()));
    AddStack({89, 6}, Slot::OUTLINE, SQUARED, AddRules<NoisyRules>(games::BuildSingly(Drop::DESC_ANY, DropEmpty::ANY)));
    AddStack({172, 6}, Slot::STOCK, SQUARED, games::Stock(Click::DEAL1, {1, 1}));
  }

  void AddItemContents() override {
    ++deals;
    games::DealRest(MakeDeck(), Stack(2));
  }
};

// Composing a text deals the game once, on a record of its own: the game in play, the stored values and the sound are
// as they were, and no rule of the dealt game sees the record of the game in play.
TEST_F(RulesText, ComposingLeavesTheGameInPlayAlone) {
  Deal("Klondike", 7);
  static constexpr int KLONDIKE_STOCK = 5;
  ASSERT_TRUE(Tap(KLONDIKE_STOCK));
  const std::vector<std::string> board = Snapshot();
  const auto record = std::tie(GameState::gameName, GameState::preview, GameState::currSeq, GameState::maxSeq,
                               GameState::started, GameState::finished, GameState::randSeed, GameState::startSeed);
  const auto kept = record;
  const bool stockRight = GameOptions::stockRight;
  Storage::Save();
  const Preferences::Values stored = preferences.committed;
  headless.audio.lastPlayed.clear();

  // Memory keeps the player's lives unless its game is a preview; Little Spider is probed with its stock used up.
  for (const std::string game : {"Memory", "Little Spider", "Klondike", "Steel Wheels"}) {
    SCOPED_TRACE(game);
    EXPECT_THAT(ComposeRulesKeys(game, Game().gameHelpText), Not(testing::IsEmpty()));
  }
  const std::array rows{
      GameFactory::GameInfo{.key = "Probed", .gameClass = "ProbedGame", .create = []() -> std::unique_ptr<CardGame> {
                              return std::make_unique<ProbedGame>();
                            }}};
  GameFactory::SetCatalogue(rows);
  ProbedGame::deals = 0;
  ProbedGame::recordsSeen.clear();
  const std::vector<HelpKey> composed = ComposeRulesKeys("Probed", Game().gameHelpText);
  InstallCatalogue();
  EXPECT_FALSE(composed.empty());
  EXPECT_EQ(ProbedGame::deals, 1);
  EXPECT_THAT(ProbedGame::recordsSeen, Not(testing::IsEmpty()));
  EXPECT_THAT(ProbedGame::recordsSeen, testing::Each(std::string("Probed preview")));

  Storage::Save();
  EXPECT_EQ(preferences.committed, stored);
  EXPECT_EQ(headless.audio.lastPlayed, "");
  EXPECT_EQ(record, kept);
  EXPECT_EQ(GameOptions::stockRight, stockRight);
  EXPECT_EQ(Snapshot(), board);
}

}  // namespace
}  // namespace baize
