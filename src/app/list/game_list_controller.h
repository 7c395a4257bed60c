// The game list: the games played last, the six top games, and all games with their filter and pages.
#pragma once

#include <QObject>
#include <QVariantList>
#include <array>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace baize {

class GameListController final : public QObject {
  Q_OBJECT
  // The three sections are lists of GameEntry.
  Q_PROPERTY(QVariantList lastPlayedEntries MEMBER lastPlayedEntries NOTIFY lastPlayedChanged)
  Q_PROPERTY(QVariantList topGamesEntries MEMBER topGamesEntries NOTIFY displayChanged)
  Q_PROPERTY(QVariantList allGamesEntries READ AllGamesEntries NOTIFY allGamesChanged)
  Q_PROPERTY(bool hideAllStars MEMBER hideAllStars NOTIFY displayChanged)
  Q_PROPERTY(bool hasNewStar READ HasNewStar NOTIFY displayChanged)
  Q_PROPERTY(int gameCount READ GameCount CONSTANT)
  Q_PROPERTY(int pageCount READ PageCount NOTIFY allGamesChanged)
  Q_PROPERTY(int selectedPage MEMBER selectedPage NOTIFY allGamesChanged)

 public:
  static constexpr std::array<std::string_view, 6> topGames{"Klondik1", "Klondike", "Freecell",
                                                            "Pyramid",  "Spider1",  "Tri Peaks"};
  static constexpr int GAMES_PER_PAGE = 50;

  GameListController();

  // Reads the progress and the recent games anew, and tells only what has changed, since the list shows again every
  // cell that it is told of. A new star counts as shown from here on, so call it only while the list is on the screen.
  void UpdateDisplay();

  Q_INVOKABLE void ChangeFilter(const QString& text);
  // Pages count from 1.
  Q_INVOKABLE void SelectPage(int page);
  // Does nothing while the list scrolls: that tap was meant to stop it.
  Q_INVOKABLE void ClickGame(const QString& gameKey);
  Q_INVOKABLE void OnScroll();
  bool IsScrolling() const;

  // Every key of the catalogue, by display name. The order is that of the language, so it is worked out only when it is
  // first asked for: a start at a table never needs it.
  const std::vector<std::string>& SortedGames() const;

 signals:
  void displayChanged();
  void lastPlayedChanged();
  void allGamesChanged();
  // The player has asked for other games: by the filter, or by a page button.
  void pageTurned();

 private:
  // The page of all games is made again when it is next read, which it is only while the list is shown.
  void UpdateAllGames();
  void MakeAllGames();
  const QVariantList& AllGamesEntries();
  int PageCount();
  void TurnTo(int page);
  QVariant Entry(std::string_view gameKey) const;
  bool HasNewStar() const { return !newStars.empty(); }
  int GameCount() const;

  QVariantList lastPlayedEntries;
  QVariantList topGamesEntries;
  mutable std::vector<std::string> sortedGames;  // empty until it is first asked for
  QVariantList allGamesEntries;                  // those of the selected page
  bool allGamesMade = false;
  std::vector<std::string> newStars;
  bool hideAllStars = true;
  QString filterText;
  int pageCount = 0;
  int selectedPage = 1;
  Millis scrollEnd{-1};
};

}  // namespace baize
