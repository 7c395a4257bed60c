// Pictures of the rules screens, for reading them beside one another: for every game given (or all of them), the
// rules sheet in one language at one window size, page by page as it scrolls. Not a test: run it by hand, then lay the
// pictures out with ImageMagick's montage.
//
//   rules_sheets OUT_FOLDER LANGUAGE WIDTHxHEIGHT [GAME_KEY ...]
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>

#include <iostream>

#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "games/catalogue.h"
#include "support/offscreen_app.h"

namespace {

constexpr int MOST_PAGES = 6;
constexpr int NOTCHES_A_PAGE = 4;

QSize SizeOf(const QString& text) {
  const QStringList sides = text.split('x');
  return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

// Every page of the rules sheet of the game in play, until scrolling shows nothing new.
int Photograph(baize::OffscreenApp& screen, const QString& stem) {
  screen.app->OpenRulesPanel();
  screen.Settle();
  const QPointF middle = screen.AreaOf("rulesContent").center();
  QImage last;
  int pages = 0;
  while (pages < MOST_PAGES) {
    QImage page = screen.Screenshot();
    if (page == last) break;
    page.save(QStringLiteral("%1-%2.png").arg(stem).arg(++pages));
    last = std::move(page);
    screen.Wheel(middle, NOTCHES_A_PAGE);
  }
  screen.Back();
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QSize size = arguments.size() >= 4 ? SizeOf(arguments[3]) : QSize();
  if (size.isEmpty() || !baize::LangUtils::GetLangIdx(arguments[2].toStdString())) {
    std::cerr << "usage: rules_sheets OUT_FOLDER LANGUAGE WIDTHxHEIGHT [GAME_KEY ...]\n";
    return 2;
  }
  const QDir out(arguments[1]);
  if (!out.mkpath(".")) {
    std::cerr << "rules_sheets: cannot make " << arguments[1].toStdString() << '\n';
    return 1;
  }

  std::vector<std::string> games;
  for (qsizetype index = 4; index < arguments.size(); ++index) games.push_back(arguments[index].toStdString());
  baize::InstallCatalogue();
  if (games.empty()) games = baize::GameFactory::GetAllGames();

  baize::OffscreenApp screen;
  baize::LangUtils::SetChosenLang(arguments[2].toStdString());
  screen.Start(size);
  for (const std::string& game : games) {
    if (!baize::GameFactory::GetGameClass(game)) {
      std::cerr << "rules_sheets: there is no game called " << game << '\n';
      continue;
    }
    screen.app->StartPlay(game);
    screen.Settle();
    // A key may hold a slash, which a file name cannot.
    const QString stem = QString::fromStdString(game).replace('/', '_');
    const int pages = Photograph(screen, out.filePath(stem));
    screen.Back();
    std::cout << game << ' ' << pages << '\n';
  }
  screen.Quit();
  return 0;
}
