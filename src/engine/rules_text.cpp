#include "engine/rules_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <ranges>
#include <set>

#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/text.h"
#include "engine/apart_game.h"
#include "engine/card_game.h"

namespace baize {
namespace {

// The keys that state what the stock does once it runs out, for a game that has one. Where a game lists one of them,
// its own words say how often it redeals, or that it never does.
constexpr std::array REDEAL_RULES{
    help_fnd_calculation_2,  help_fnd_dimensions,   help_fnd_jubilee_2,   help_fnd_need_empty_stk, help_res_kings_way,
    help_stk_algerian,       help_stk_amazons,      help_stk_casket,      help_stk_deal_fnd,       help_stk_deal_res,
    help_stk_eight_by_eight, help_stk_fives,        help_stk_heap,        help_stk_intelligence,   help_stk_labyrinth,
    help_stk_ladybug_2,      help_stk_perpetual,    help_stk_redeal_3x,   help_stk_redeal_many,    help_stk_redeal_none,
    help_stk_redeal_once,    help_stk_redeal_twice, help_stk_salic_law_3, help_stk_slyfox_4,       help_stk_st_helena_3,
    help_stk_trefoil,        help_stk_turn_4_only,  help_stk_usk,
};

// Always the same deal, so that a game's text is the same at every opening.
constexpr uint64_t FACTS_SEED = 1;

constexpr std::string_view CONTINUATION = "++";
constexpr std::string_view HEADING = "==";
constexpr std::string_view IDEOGRAPHIC_FULL_STOP = "\u3002";

// The keys that say how the stock deals, onto the piles, a waste or the empty spaces, and nothing of what happens when
// it runs out. A game that lists one of them, and none of the keys above, is told whether it redeals.
constexpr std::array STOCK_DEALS{help_stk_deal_ws,      help_stk_six_by_six,
                                 help_ws_from_stock,    help_stk_scorpion,
                                 help_stk_mean_deal,    help_stk_deal_empty_wsp,
                                 help_mch_hurricane,    help_mch_gravity_2,
                                 help_mch_seventeens_2, help_gen_empty_auto_from_stk_only};
// The keys on the stock that are not named for it, where they close what a game says of it.
constexpr std::array ON_STOCK{help_ws_from_stock, help_gen_stock_turns_itself, help_mch_hurricane,
                              help_mch_gravity_2, help_mch_seventeens_2,       help_gen_refill_from_stk_only};

bool Lists(std::span<const HelpKey> keys, HelpKey key) { return std::ranges::find(keys, key) != keys.end(); }

bool IsStock(const Pile& pile) { return pile.baseNum == Slot::STOCK || pile.baseNum == Slot::REDEAL; }

// For as long as it lives, every stock is used up, and with it the one waste that it turns cards onto, as the board is
// once they have been played: rules that wait for that then show what they allow.
class StocksUsedUp {
 public:
  explicit StocksUsedUp(CardGame& game) {
    for (Pile& pile : game.Stacks()) {
      if (!IsStock(pile)) continue;
      Empty(pile);
      if (pile.rules->discards.size() == 1) Empty(game.Stack(pile.rules->discards.front()));
    }
  }
  StocksUsedUp(const StocksUsedUp&) = delete;
  StocksUsedUp& operator=(const StocksUsedUp&) = delete;
  ~StocksUsedUp() {
    for (auto& [pile, cards] : emptied) {
      for (const Card card : cards) pile->Add(card);
    }
  }

 private:
  void Empty(Pile& pile) {
    if (pile.IsEmpty() || std::ranges::any_of(emptied, [&pile](const auto& kept) { return kept.first == &pile; })) {
      return;
    }
    emptied.emplace_back(&pile, std::vector<Card>(pile.Cards().begin(), pile.Cards().end()));
    pile.Delete(pile.GetSize());
  }

  std::vector<std::pair<Pile*, std::vector<Card>>> emptied;
};

bool Continues(HelpKey key) { return LangUtils::GetHelpString(key).starts_with(CONTINUATION); }

bool IsHeading(HelpKey key) {
  return key == help_objective || key == help_rules || key == help_scores || key == help_hint;
}

// A foundation shows its slot and is built to a size. The grids whose places also play themselves out take no drop, and
// piles that are built like foundations show the plain outline.
bool IsFoundation(const Pile& pile) {
  const bool slot = pile.baseNum == Slot::FOUNDATION || RankOf(pile.baseNum).has_value();
  return slot && pile.rules->autoDrop && pile.rules->finishNum > 0 && pile.rules->drop != Drop::NONE;
}

// Which way a foundation builds, where its settings say: up, down, or neither.
int BuildDirection(const Pile& pile) {
  switch (pile.rules->drop) {
    case Drop::ASC_SUIT:
    case Drop::ASC_ALT_COLOR:
    case Drop::ASC_ANY:
      return 1;
    case Drop::DESC_SUIT:
    case Drop::DESC_ALT_COLOR:
    case Drop::DESC_ANY:
      return -1;
    default:
      return 0;
  }
}

// Whether the target would take the lifted card as it was dealt, or, where it was dealt empty, once a card of a
// neighbouring rank lies on it, or once it has been emptied. The target is left as it was.
bool TakesLifted(CardGame& game, Pile& source, Pile& lifted, Pile& target) {
  const auto drops = [&] { return target.rules->CanDrop(game, source, lifted, target, DropCheckType::HIGHLIGHT); };
  if (drops()) return true;
  if (target.IsEmpty()) {
    const int value = lifted.TopCard().value;
    for (const int near : {value == ACE ? KING : value - 1, value, value == KING ? ACE : value + 1}) {
      for (const Suit suit : SUITS) {
        target.Add({.suit = suit, .value = near});
        const bool takes = drops();
        target.Delete(1);
        if (takes) return true;
      }
    }
    return false;
  }
  const std::vector<Card> dealt(target.Cards().begin(), target.Cards().end());
  target.Delete(target.GetSize());
  const bool takes = drops();
  for (const Card card : dealt) target.Add(card);
  return takes;
}

// Whether some card on top of the foundation could be lifted and laid on a pile that is not a foundation, or on a
// foundation that builds the other way. The foundation is left as it was.
bool GivesBack(CardGame& game, Pile& foundation) {
  Pile lifted;
  const int direction = BuildDirection(foundation);
  const auto isTarget = [&](const Pile& target) {
    if (&target == &foundation) return false;
    if (!IsFoundation(target)) return true;
    return direction != 0 && BuildDirection(target) == -direction;
  };
  for (const Suit suit : SUITS) {
    for (int value = ACE; value <= KING; ++value) {
      foundation.Add({.suit = suit, .value = value});
      const bool lifts = foundation.rules->CanTake(game, foundation, foundation.GetSize() - 1, 1);
      foundation.Move(lifted, 1, MoveOrder::SAME, Face::UP);
      const bool lands = lifts && std::ranges::any_of(game.Stacks(), [&](Pile& target) {
                           return isTarget(target) && TakesLifted(game, foundation, lifted, target);
                         });
      lifted.Delete(1);
      if (lands) return true;
    }
  }
  return false;
}

// The labels of the places that the reserve's paragraph is about, whatever the game calls them.
constexpr std::array RESERVE_LABELS{help_lbl_reserve, help_lbl_gate_post_v, help_lbl_backbone, help_lbl_coccyx};
constexpr std::array RESERVE_NAME{help_lbl_reserve};
constexpr std::array WORKING_LABELS{help_lbl_working_stacks, help_lbl_working_stacks_v};
constexpr std::array CELL_LABELS{help_lbl_cells};

// The keys of a reserve's paragraph that already say that nothing may be put on it.
constexpr std::array RESERVE_SAYS_CLOSED{help_res_begin_6, help_gen_reserve_all_in_play, help_gen_reserve_top_only};

// Whether the top card of a waste can neither be lifted nor tapped, as where cards are played onto it. The waste is
// left as it was.
bool WasteGivesNothing(CardGame& game, Pile& waste) {
  if (waste.rules->click != Click::NONE) return false;
  waste.Add({.suit = SUITS.front(), .value = ACE});
  const bool lifts = waste.rules->CanTake(game, waste, waste.GetSize() - 1, 1);
  waste.Delete(1);
  return !lifts;
}

// The piles that share their rules with a pile that a label of one of these kinds names.
std::vector<const Pile*> Labelled(CardGame& dealt, std::span<const HelpKey> kinds) {
  std::set<const CardRules*> rules;
  for (const HelpLabel& label : dealt.helpLabels) {
    if (std::ranges::find(kinds, label.label) == kinds.end()) continue;
    for (const Pile& pile : dealt.Stacks()) {
      if (pile.index == label.item1 || pile.index == label.item2) rules.insert(pile.rules);
    }
  }
  std::vector<const Pile*> piles;
  for (const Pile& pile : dealt.Stacks()) {
    if (rules.contains(pile.rules)) piles.push_back(&pile);
  }
  return piles;
}

// Whether every place of the reserve, labelled or sharing the rules of a labelled one, refuses every card, empty or
// not. Checks may refuse more than the settings do, but never allow more.
bool ReserveTakesNothing(CardGame& game, bool& named) {
  const std::vector<const Pile*> reserve = Labelled(game, RESERVE_LABELS);
  named = !Labelled(game, RESERVE_NAME).empty();
  return !reserve.empty() && std::ranges::all_of(reserve, [](const Pile* pile) {
    return pile->rules->drop == Drop::NONE && pile->rules->dropEmpty == DropEmpty::NONE;
  });
}

// Whether the foundations give cards back: all of them, or only those built up from the Ace, as where the others only
// collect whole runs. Where others that give none are of no kind that the text can name, it says nothing.
void ReadTakingBack(CardGame& game, RulesFacts& facts) {
  const auto collects = [](const Pile& pile) {
    return IsFoundation(pile) ||
           (pile.baseNum == Slot::FOUNDATION && pile.rules->autoDrop && pile.rules->finishNum > 0);
  };
  const auto fromAce = [](const Pile& pile) { return pile.baseNum == RankSlot(ACE) && BuildDirection(pile) == 1; };
  // A rule may hold a card back only until the stock is used up: the question is asked of the board as dealt and
  // of the board with its stocks used up.
  const auto givesBack = [&game](Pile& pile) {
    if (GivesBack(game, pile)) return true;
    const StocksUsedUp usedUp(game);
    return GivesBack(game, pile);
  };
  std::vector<const Pile*> giving;
  std::vector<const Pile*> keeping;
  for (Pile& pile : game.Stacks()) {
    if (!collects(pile)) continue;
    (IsFoundation(pile) && givesBack(pile) ? giving : keeping).push_back(&pile);
  }
  if (giving.empty()) return;
  facts.takesBackFromFoundations = keeping.empty();
  facts.takesBackFromAceFoundations = !keeping.empty() &&
                                      std::ranges::all_of(giving, [&](const Pile* pile) { return fromAce(*pile); }) &&
                                      std::ranges::none_of(keeping, [&](const Pile* pile) { return fromAce(*pile); });
}

// Shared keys that say only what holds for all their games, and the board's facts that complete them.

// The keys that say how many packs a game uses.
constexpr std::array PACK_RULES{help_obj_2pack,     help_obj_3pack, help_obj_spider1,    help_obj_spider2,
                                help_obj_kings_way, help_fnd_heap,  help_ws_pas_de_deux, help_ws_intelligence};
// The keys that say how many cards move from pile to pile, or that none do.
constexpr std::array MOVE_RULES{
    help_ws_single_move,   help_ws_multi_move, help_ws_multi_move_suit, help_ws_multi_move_any, help_ws_no_move,
    help_ws_one_card_only, help_ws_beehive,    help_ws_granada,         help_ws_pile_sort,      help_ws_mount_olympus,
    help_ws_casket,        help_ws_backbone,   help_ws_plait2,          help_shf_cresent};
constexpr int TWO_PACKS = 104;

void ReadSharedKeyFacts(CardGame& dealt, std::span<const HelpKey> keys, RulesFacts& facts) {
  int cards = 0;
  bool foundations = false;
  bool foundationsEmpty = true;
  for (const Pile& pile : dealt.Stacks()) {
    cards += pile.GetSize();
    if (!IsFoundation(pile)) continue;
    foundations = true;
    foundationsEmpty = foundationsEmpty && pile.IsEmpty();
    if (pile.IsEmpty() && RankOf(pile.baseNum)) facts.showsStartRank = true;
  }
  facts.playerSetsStart = foundations && foundationsEmpty;
  facts.twoPacksUntold =
      cards == TWO_PACKS && std::ranges::none_of(PACK_RULES, [&](HelpKey key) { return Lists(keys, key); });
  facts.hasSpaces = std::ranges::any_of(
      dealt.helpLabels, [](const HelpLabel& label) { return label.label == help_lbl_working_spaces_v; });
  // Piles built on that give only their top cards.
  const std::vector<const Pile*> working = Labelled(dealt, WORKING_LABELS);
  facts.movesSingly =
      !working.empty() && std::ranges::none_of(MOVE_RULES, [&](HelpKey key) { return Lists(keys, key); }) &&
      std::ranges::all_of(working, [](const Pile* pile) { return pile->rules->take == Take::SINGLE; }) &&
      std::ranges::any_of(working, [](const Pile* pile) { return pile->rules->drop != Drop::NONE; });
  const std::vector<const Pile*> cells = Labelled(dealt, CELL_LABELS);
  facts.cellsDealtFull =
      !cells.empty() && std::ranges::none_of(cells, [](const Pile* pile) { return pile->IsEmpty(); });
}

void ComposeSharedKeys(std::vector<HelpKey>& composed, const RulesFacts& facts) {
  const auto after = [&composed](HelpKey key, HelpKey sentence) {
    if (const auto found = std::ranges::find(composed, key); found != composed.end())
      composed.insert(found + 1, sentence);
  };
  if (facts.showsStartRank) after(help_fnd_any_ace_to_king, help_gen_fnd_shows_start);
  if (facts.playerSetsStart) after(help_fnd_same_start, help_gen_fnd_you_set_start);
  if (facts.cellsDealtFull) after(help_cell_any_one, help_gen_cells_dealt_full);
  // The packs close the objective.
  if (const auto rules = std::ranges::find(composed, help_rules);
      facts.twoPacksUntold && rules != composed.end() && rules != composed.begin()) {
    composed.insert(rules, help_obj_2pack);
  }
  // The place refilled is named as the board has it; a board with both kinds, or none labelled, keeps the shared words.
  if (facts.hasPiles != facts.hasSpaces) {
    const bool piles = facts.hasPiles;
    std::ranges::replace(composed, help_gen_empty_auto_from_stk,
                         piles ? help_gen_empty_auto_pile_from_stk : help_gen_empty_auto_space_from_stk);
    std::ranges::replace(composed, help_gen_empty_auto_from_stk_only,
                         piles ? help_gen_empty_auto_pile_from_stk_only : help_gen_empty_auto_space_from_stk_only);
  }
  // How many cards move follows the first sentence on the working piles.
  if (facts.movesSingly) {
    const auto rules = std::ranges::find(composed, help_rules);
    const auto end = std::find_if(rules == composed.end() ? rules : rules + 1, composed.end(), IsHeading);
    const auto first = std::find_if(rules, end, [](HelpKey key) { return key.starts_with("help_ws_"); });
    if (first != end) composed.insert(first + 1, help_ws_single_move);
  }
}

}  // namespace

RulesFacts ReadRulesFacts(CardGame& dealt, std::span<const HelpKey> keys) {
  RulesFacts facts;
  bool redeals = false;
  Pile* stock = nullptr;
  for (Pile& pile : dealt.Stacks()) {
    const CardRules& rules = *pile.rules;
    if (rules.click == Click::SHOW && std::ranges::any_of(pile.Cards(), &Card::down)) facts.turnsFaceDown = true;
    redeals = redeals || pile.baseNum == Slot::REDEAL;
    if (IsStock(pile) && stock == nullptr) stock = &pile;
  }
  // A redeal button may show a plain stock while a redeal would change nothing, as at the deal.
  redeals = redeals || std::ranges::any_of(dealt.helpLabels,
                                           [](const HelpLabel& label) { return label.label == help_lbl_redeal; });
  const bool dealsOut = std::ranges::any_of(STOCK_DEALS, [&](HelpKey key) { return Lists(keys, key); });
  const bool saysRedeals = std::ranges::any_of(REDEAL_RULES, [&](HelpKey key) { return Lists(keys, key); });
  facts.neverRedeals = dealsOut && stock != nullptr && !redeals && !saysRedeals;
  // A stock or button that redeals, of which the game says no more, redeals without end: a limit is always told.
  facts.redealsFreely = dealsOut && redeals && !saysRedeals;
  if (stock != nullptr) {
    // A stock that deals onto several piles has no waste, except where the game calls those piles its wastes.
    const bool deals = stock->rules->click >= Click::DEAL1_ONLY && stock->rules->click <= Click::DEAL3;
    facts.dealsOntoSeveral = deals && stock->rules->discards.size() > 1;
    facts.hasWaste = deals && stock->rules->discards.size() == 1;
    if (facts.hasWaste) {
      for (Pile& pile : dealt.Stacks()) {
        if (pile.index == stock->rules->discards.front()) facts.wasteGivesNothing = WasteGivesNothing(dealt, pile);
      }
    }
  }
  facts.reserveTakesNothing = ReserveTakesNothing(dealt, facts.reserveNamed);
  // The reserve is what its label spans: one pile played from the top, or a row of single cards.
  for (const HelpLabel& label : dealt.helpLabels) {
    if (label.label != help_lbl_reserve || !Lists(keys, help_res_begin_7)) continue;
    const auto piles = std::views::iota(label.item1, label.item2 + 1);
    facts.wholeReserveInPlay = std::ranges::all_of(piles, [&](int index) {
      return std::ranges::any_of(dealt.Stacks(),
                                 [&](const Pile& pile) { return pile.index == index && pile.GetSize() <= 1; });
    });
  }
  facts.hasPiles = std::ranges::any_of(dealt.helpLabels, [](const HelpLabel& label) {
    return std::ranges::find(WORKING_LABELS, label.label) != WORKING_LABELS.end();
  });
  ReadSharedKeyFacts(dealt, keys, facts);
  // A foundation gives its cards back if one of them can go elsewhere.
  ReadTakingBack(dealt, facts);
  // A stock that a tap does nothing to turns its cards by itself.
  if (stock != nullptr && Lists(keys, help_ws_from_stock)) facts.turnsItself = stock->rules->click == Click::NONE;
  return facts;
}

std::vector<HelpKey> ComposeRulesKeys(std::span<const HelpKey> keys, const RulesFacts& facts) {
  std::vector<HelpKey> composed(keys.begin(), keys.end());
  using Place = std::vector<HelpKey>::iterator;
  const auto insertAfter = [&composed](Place place, HelpKey key) { return composed.insert(place + 1, key); };
  // Where the paragraph that holds a key ends: every language marks the same texts as continuing.
  const auto paragraphEnd = [&composed](Place place) {
    return std::find_if(place + 1, composed.end(), [](HelpKey key) { return !Continues(key); });
  };
  // Where it begins: the text before the first of its continuations.
  const auto paragraphStart = [&composed](Place place) {
    while (place != composed.begin() && Continues(*place)) --place;
    return place;
  };

  if (facts.dealsOntoSeveral) std::ranges::replace(composed, help_stk_turn_3, help_gen_turn_onto_wastes);
  if (!facts.hasWaste) {
    std::ranges::replace(composed, help_gen_empty_auto_from_stk, help_gen_refill_from_stk);
    std::ranges::replace(composed, help_gen_empty_auto_from_stk_only, help_gen_refill_from_stk_only);
  }
  ComposeSharedKeys(composed, facts);
  if (const auto reserve = std::ranges::find(composed, help_res_begin_7); reserve != composed.end()) {
    insertAfter(reserve, facts.wholeReserveInPlay ? help_gen_reserve_all_in_play : help_gen_reserve_top_only);
  }
  // Where the stock and waste refill the places of a paragraph, those places decide what fills them once both are
  // empty: piles take any card, the rest stay empty.
  if (const auto refill = std::ranges::find(composed, help_gen_empty_from_stk_auto); refill != composed.end()) {
    const bool onPiles = paragraphStart(refill)->starts_with("help_ws_") && facts.hasPiles;
    insertAfter(refill, onPiles ? help_gen_spent_fill_any : help_gen_spent_stays_empty);
  }
  // A card played onto a waste stays there.
  if (facts.wasteGivesNothing) std::ranges::replace(composed, help_stk_turn_1, help_gen_turn_1_onto_waste);
  // Where any face-up card moves with everything on it, so does what fills an empty pile.
  if (Lists(composed, help_ws_multi_move_any)) {
    std::ranges::replace(composed, help_gen_empty_any_seq, help_gen_empty_any_group);
  }
  // A reserve that takes no card says so in its own paragraph, for the plain sentence on its empty places or after the
  // paragraph's first.
  if (const auto reserve = std::ranges::find_if(composed, [](HelpKey key) { return key.starts_with("help_res_"); });
      facts.reserveTakesNothing && reserve != composed.end() && paragraphStart(reserve)->starts_with("help_res_")) {
    const auto start = paragraphStart(reserve);
    const auto end = paragraphEnd(start);
    const HelpKey closed = facts.reserveNamed ? help_gen_reserve_closed : help_gen_takes_none_here;
    const bool says = std::any_of(start, end, [](HelpKey key) { return Lists(RESERVE_SAYS_CLOSED, key); });
    if (const auto none = std::find(start, end, help_gen_empty_none); none != end) {
      *none = closed;
    } else if (!says) {
      insertAfter(start, closed);
    }
  }
  if (const auto waste = std::ranges::find(composed, help_ws_from_stock);
      waste != composed.end() && facts.turnsItself) {
    insertAfter(waste, help_gen_stock_turns_itself);
  }
  // The rule on redeals closes the paragraph of the last sentence on the stock.
  const auto onStock = std::ranges::find_if(composed.rbegin(), composed.rend(), [](HelpKey key) {
    return key.starts_with("help_stk_") || Lists(ON_STOCK, key);
  });
  if (onStock != composed.rend() && (facts.neverRedeals || facts.redealsFreely)) {
    composed.insert(paragraphEnd(onStock.base() - 1), facts.neverRedeals ? help_gen_no_redeal : help_gen_redeal_freely);
  }

  // The rest belongs to the rules section, which ends at the next heading after its own or with the text: each sentence
  // closes the paragraph on its kind of pile, or else the section.
  const auto rules = std::ranges::find(composed, help_rules);
  if (rules == composed.end()) return composed;
  // The rule on redeals stays last in the stock's paragraph.
  const auto beforeRedeal = [&composed](Place place) {
    const auto onRedeals = [](HelpKey key) {
      return key == help_gen_no_redeal || key == help_gen_redeal_freely || Lists(REDEAL_RULES, key);
    };
    while (place != composed.begin() && Continues(place[-1]) && onRedeals(place[-1])) --place;
    return place;
  };
  const auto closing = [&](std::initializer_list<std::string_view> areas, HelpKey sentence) {
    const auto section = std::ranges::find(composed, help_rules);
    const auto end = std::find_if(section + 1, composed.end(), IsHeading);
    for (const std::string_view area : areas) {
      const auto first = std::find_if(section + 1, end, [area](HelpKey key) { return key.starts_with(area); });
      if (first != end) {
        composed.insert(beforeRedeal(paragraphEnd(first)), sentence);
        return;
      }
    }
    composed.insert(end, sentence);
  };
  if (facts.takesBackFromFoundations) closing({"help_fnd_"}, help_gen_fnd_take_back);
  if (facts.takesBackFromAceFoundations) closing({"help_fnd_"}, help_gen_fnd_take_back_aces);
  // Where the piles are played to the waste, the stock's paragraph tells of them.
  if (facts.turnsFaceDown) closing({"help_ws_", "help_stk_"}, help_gen_turn_face_down);
  return composed;
}

std::unique_ptr<ApartGame> DealForRules(const std::string& gameName) {
  try {
    return std::make_unique<ApartGame>(gameName, FACTS_SEED);
  } catch (const std::exception&) {
    // A game that cannot be dealt still has its own words.
    return nullptr;
  }
}

std::vector<HelpKey> ComposeRulesKeys(const ApartGame* dealt, std::span<const HelpKey> keys) {
  return ComposeRulesKeys(keys, dealt != nullptr ? ReadRulesFacts(dealt->Game(), keys) : RulesFacts());
}

std::vector<HelpKey> ComposeRulesKeys(const std::string& gameName, std::span<const HelpKey> keys) {
  return ComposeRulesKeys(DealForRules(gameName).get(), keys);
}

std::vector<RulesParagraph> RulesParagraphs(std::span<const HelpKey> keys) {
  std::string nearSide = LangUtils::GetString("help_left");
  std::string otherSide = LangUtils::GetString("help_right");
  if (GameOptions::stockRight) nearSide.swap(otherSide);
  std::vector<RulesParagraph> paragraphs;
  for (const HelpKey key : keys) {
    const std::string text = ReplaceAll(ReplaceAll(LangUtils::GetHelpString(key), "{NS}", nearSide), "{OS}", otherSide);
    const std::string_view view = text;
    if (view.starts_with(CONTINUATION) && !paragraphs.empty()) {
      std::string& paragraph = paragraphs.back().text;
      // Japanese runs its sentences on without a blank.
      if (!paragraph.ends_with(IDEOGRAPHIC_FULL_STOP)) paragraph += ' ';
      paragraph += Trim(view.substr(CONTINUATION.size()));
    } else if (view.starts_with(HEADING)) {
      paragraphs.push_back({std::string(Trim(view.substr(HEADING.size()))), true});
    } else {
      paragraphs.push_back({text, false});
    }
  }
  return paragraphs;
}

}  // namespace baize
