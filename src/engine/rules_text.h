// A game's rules text as the rules screen shows it: the game's own keys, then the few sentences that depend on what
// its board does rather than on words that several games share. Those are read from the rules of the game's piles,
// asked of a game dealt apart from the one in play and of positions built from it for the question, so that the text is
// true of the game, not of one deal, and a game in progress reads the same as a new one:
//   help_gen_fnd_take_back   a foundation's top card may be taken back into play, onto some other pile or onto a
//                            foundation that builds the other way
//   help_gen_fnd_take_back_aces  the same where only the foundations built up from the Ace give cards back
//   help_gen_turn_face_down  the deal leaves face-down cards on piles that a tap turns up
// These close the paragraph of the first foundation key and of the first working-pile key (or stock key, where the
// piles are played to the waste), or else the rules section, before any scoring or hints. The others go beside the
// stock's sentences:
//   help_gen_stock_turns_itself  after help_ws_from_stock, where a tap leaves the stock alone: it fills the waste
//   help_gen_no_redeal           at the end of the paragraph of the last sentence on the stock, where it is never
//                                redealt and the game's own keys say nothing of redeals, whether it deals onto the
//                                piles, a waste or the empty spaces; the other sentences that close that paragraph go
//                                before it
//   help_gen_redeal_freely       the same where it redeals: it does so without end
// And a few stand for or beside a shared sentence whose words would not fit every game that lists it:
//   help_gen_turn_onto_wastes      for help_stk_turn_3, where the stock deals one card onto each of several wastes
//   help_gen_refill_from_stk       for help_gen_empty_auto_from_stk, in a game without a waste...
//   help_gen_refill_from_stk_only  ...and for help_gen_empty_auto_from_stk_only
//   help_gen_reserve_all_in_play   after help_res_begin_7: a row of single cards, each in play...
//   help_gen_reserve_top_only      ...or one pile played from the top
//   help_gen_spent_fill_any        after help_gen_empty_from_stk_auto, where its paragraph is on piles: any card fills
//                                  one
//   help_gen_spent_stays_empty     the same where that paragraph is on spaces or reserve places, which then stay empty
//   help_gen_turn_1_onto_waste     for help_stk_turn_1, where the waste's top card can be neither lifted nor tapped
//   help_gen_empty_any_group       for help_gen_empty_any_seq, where a face-up card moves with all the cards on it
//   help_gen_reserve_closed        in the reserve's paragraph, where no place of the reserve takes a card, for
//                                  help_gen_empty_none or after the paragraph's first sentence...
//   help_gen_takes_none_here       ...the same where those places have names of their own
// Some shared keys say only what holds for all their games, and the board adds the rest:
//   help_gen_fnd_shows_start       after help_fnd_any_ace_to_king, where a foundation is empty at the deal and shows
//                                  the rank that starts it
//   help_gen_fnd_you_set_start     after help_fnd_same_start, where every foundation is empty at the deal
//   help_obj_2pack                 at the end of the objective, where 104 cards are dealt and no key tells of packs
//   help_gen_empty_auto_pile_from_stk, _only   for help_gen_empty_auto_from_stk, _only, where the places refilled
//   help_gen_empty_auto_space_from_stk, _only  are piles only, or spaces only
//   help_ws_single_move            after the first working-pile key, where no key tells how many cards move and the
//                                  working piles give their top cards only
//   help_gen_cells_dealt_full      after help_cell_any_one, where every cell holds a card at the deal
// A text that stands for another begins as that one does; the others begin with "++", so they continue the sentence
// before them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/help_text.h"

namespace baize {

class ApartGame;
class CardGame;

struct RulesFacts {
  bool turnsFaceDown = false;
  bool takesBackFromFoundations = false;
  bool takesBackFromAceFoundations = false;
  bool turnsItself = false;
  bool neverRedeals = false;
  bool redealsFreely = false;
  bool dealsOntoSeveral = false;
  bool hasWaste = false;
  bool hasPiles = false;
  bool wholeReserveInPlay = false;
  bool wasteGivesNothing = false;
  bool reserveTakesNothing = false;
  bool reserveNamed = false;
  // For the sentences that hold for only some of a shared key's games.
  bool showsStartRank = false;
  bool playerSetsStart = false;
  bool twoPacksUntold = false;
  bool hasSpaces = false;
  bool movesSingly = false;
  bool cellsDealtFull = false;

  bool operator==(const RulesFacts&) const = default;
};

// From a game just dealt apart from the one in play, which it asks about its rules and leaves as dealt; it plays no
// action. The keys are the game's own, which may already say how it redeals.
RulesFacts ReadRulesFacts(CardGame& dealt, std::span<const HelpKey> keys);
// The keys in the order shown.
std::vector<HelpKey> ComposeRulesKeys(std::span<const HelpKey> keys, const RulesFacts& facts);
// The one deal that the facts of a game's text are read from, always the same; none where the game cannot be dealt.
std::unique_ptr<ApartGame> DealForRules(const std::string& gameName);
// The same read from that deal, or only the game's own keys without one.
std::vector<HelpKey> ComposeRulesKeys(const ApartGame* dealt, std::span<const HelpKey> keys);
// The same for a game by its key, dealt once for it; the game in play is left as it was.
std::vector<HelpKey> ComposeRulesKeys(const std::string& gameName, std::span<const HelpKey> keys);

// One heading or paragraph of the text shown.
struct RulesParagraph {
  std::string text;
  bool isHeading = false;

  bool operator==(const RulesParagraph&) const = default;
};

// The texts of the keys in the active language, with the stock's side and the other side filled in. A text that
// begins with "++" continues the paragraph before it, and one that begins with "==" is a heading.
std::vector<RulesParagraph> RulesParagraphs(std::span<const HelpKey> keys);

}  // namespace baize
