#include "app/panels/rules_controller.h"

#include <algorithm>

#include "app/main_controller.h"
#include "app/panels/dealt_cards.h"
#include "app/qt_geometry.h"
#include "app/qt_text.h"
#include "core/lang_utils.h"
#include "engine/apart_game.h"
#include "engine/game_factory.h"
#include "engine/rules_text.h"
#include "services/analytics.h"

namespace baize {
namespace {

// From a score label's centre to the corner of a card-sized box around it.
constexpr Point SCORE_BOX{35, 48};
// The diagram's room to the right of and below its last box.
constexpr Size MARGIN{6, 15};

// The diagram shows where an absent pile may come, and a stock whatever its redeals.
Slot DiagramSlot(Slot slot) {
  if (slot == Slot::ABSENT) return Slot::OUTLINE;
  return slot == Slot::STOCK || slot == Slot::REDEAL ? Slot::STOCK_DIAGRAM : slot;
}

QRectF CardBox(Point corner) { return {ToQt(corner), QSizeF(Card::WIDTH, Card::HEIGHT)}; }

// The drawn slots that a label between two items names: between two piles, every drawn one within the box that holds
// both; else those of the two that are drawn piles.
QVariantList NamedSlots(const std::vector<Point>& items, const std::vector<bool>& drawn, int first, int second) {
  const auto isPile = [&drawn](int index) { return index < std::ssize(drawn); };
  QVariantList named;
  if (isPile(first) && isPile(second)) {
    const QRectF span = CardBox(items[first]) | CardBox(items[second]);
    for (std::size_t pile = 0; pile < drawn.size(); ++pile) {
      if (drawn[pile] && span.contains(CardBox(items[pile]))) named.append(CardBox(items[pile]));
    }
    return named;
  }
  for (const int item : {first, second}) {
    if (isPile(item) && drawn[item]) named.append(CardBox(items[item]));
  }
  return named;
}

}  // namespace

void RulesController::OnOpened() {
  const Board none;
  const Board* game = MainController::inst->gameController.Game();
  const Board& board = game != nullptr ? *game : none;
  const std::string gameName = GameState::gameName;
  header = ToQt(GameFactory::GetDisplayName(gameName));
  {
    // One deal of the game's own, apart from the one in play, for the diagram's cards and the text's facts.
    const std::unique_ptr<ApartGame> rulesDeal = DealForRules(gameName);
    CreateThumbnail(board, DealtCards(gameName, rulesDeal.get(), board));
    CreateHelpDesc(ComposeRulesKeys(rulesDeal.get(), board.gameHelpText));
  }
  emit changed();
  Analytics::LogHelpGame(GameState::gameName);
}

void RulesController::CreateThumbnail(const Board& board, const std::vector<Card>& dealt) {
  gameBoard = {};
  std::vector<Point> items;
  // The piles that the diagram draws something for.
  std::vector<bool> drawn;
  for (const Pile& pile : board.Stacks()) {
    items.push_back(pile.position + pile.GetSpread().BaseOffset());
    if (pile.baseNum != Slot::BLANK) {
      gameBoard.images.push_back({CardImageController::Of(DiagramSlot(pile.baseNum)), items.back()});
    }
    const Card card = dealt[items.size() - 1];
    if (card) gameBoard.images.push_back({CardImageController::Of(card), items.back()});
    drawn.push_back(pile.baseNum != Slot::BLANK || card);
  }
  slotBoxes.clear();
  for (std::size_t pile = 0; pile < drawn.size(); ++pile) {
    if (drawn[pile]) slotBoxes.append(CardBox(items[pile]));
  }
  const std::ptrdiff_t pileCount = std::ssize(items);
  for (const ScoreItem& item : board.scoreItems) items.push_back(item.centre - SCORE_BOX);

  for (const Point corner : items) {
    gameBoard.size.width = std::max(gameBoard.size.width, corner.x + Card::WIDTH + MARGIN.width);
    gameBoard.size.height = std::max(gameBoard.size.height, corner.y + Card::HEIGHT + MARGIN.height);
  }

  labels.clear();
  const auto isItem = [&items](int index) { return index >= 0 && index < std::ssize(items); };
  const auto isPile = [pileCount](int index) { return index < pileCount; };
  for (const auto& [key, first, second] : board.helpLabels) {
    if (!isItem(first) || !isItem(second)) continue;
    const QPointF centre = ToQt(items[first] + items[second] + Point{Card::WIDTH, Card::HEIGHT}) / 2;
    // Across a row of slots the label hangs on their lower edge, clear of the ranks in their middle; between slots
    // stacked in a column it stays where they meet, and on a score label, which the diagram does not draw, as it is.
    const double rise = std::abs(items[first].y - items[second].y);
    const double drop = isPile(first) && isPile(second) ? std::max(0.0, (Card::HEIGHT - rise) / 2) : 0.0;
    labels.append(QVariantMap{{"text", ToQt(LangUtils::GetHelpString(key))},
                              {"centre", centre},
                              {"drop", drop},
                              {"named", NamedSlots(items, drawn, first, second)}});
  }
}

void RulesController::CreateHelpDesc(std::span<const HelpKey> gameHelpText) {
  rulesContent.clear();
  for (const auto& [text, isHeading] : RulesParagraphs(gameHelpText)) {
    rulesContent.append(QVariantMap{{"text", ToQt(text)}, {"isHeading", isHeading}});
  }
}

QSizeF RulesController::GameSize() const { return ToQt(gameBoard.size); }

}  // namespace baize
