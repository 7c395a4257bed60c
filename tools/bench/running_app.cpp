/*
 * Launches the program as a child process, picks Qt's frame lines out of its standard error, and
 * reads its memory and processor time from /proc and its thumbnail count from its preferences
 * database. The constructor blocks until the first frame line, so the other methods meet a program
 * that has already drawn. CountNewFrames takes the lines out of the stream, so that a frame is
 * counted once; the constructor and RunFor both rely on it, and WaitForThumbnails goes through
 * RunFor.
 */
#include "running_app.h"

#include <SQLiteCpp/Database.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <algorithm>
#include <fstream>

#include "engine/game_factory.h"
#include "games/catalogue.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using namespace std::chrono_literals;

// Measured from the start of the process, not from the call that waits, so successive waits on one
// app share it.
constexpr auto PATIENCE = 60s;

std::filesystem::path ProcessFolder(qint64 processId) { return "/proc/" + std::to_string(processId); }

}  // namespace

// Gives 0 for a process that is gone, since the failed reads leave the number as it was.
double ResidentMemory(qint64 processId) {
  std::ifstream status(ProcessFolder(processId) / "status");
  std::string word;
  while (status >> word && word != "VmRSS:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Nine values give the one at index 4; an empty list throws.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

int GameCount() {
  InstallCatalogue();
  return static_cast<int>(GameFactory::GetAllGames().size());
}

const std::filesystem::path& SettledFolder() {
  static const TemporaryFolder folder;
  // The temporary app is closed at the end of this statement, before another can be started on the
  // same folder.
  if (is_empty(folder.path)) RunningApp(folder.path).WaitForThumbnails(GameCount());
  return folder.path;
}

RunningApp::RunningApp(const std::filesystem::path& dataFolder, const QString& gameName) : dataFolder(dataFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_QUICK_BACKEND", "software");
  // Its cards kept on disk go with the data folder: none in a new one.
  environment.insert("XDG_CACHE_HOME", (dataFolder / "cache").c_str());
  // Qt then writes a line for every frame.
  environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
  environment.insert("QT_FORCE_STDERR_LOGGING", "1");
  process.setProcessEnvironment(environment);
  process.setReadChannel(QProcess::StandardError);

  QStringList arguments{"--data-dir", dataFolder.c_str(), "--size", "1280x800"};
  if (!gameName.isEmpty()) arguments << gameName;
  process.start(BAIZE_PROGRAM, arguments);
  // Other log lines only send the loop round again; it gives up when a single wait, by default 30
  // seconds, brings nothing.
  while (CountNewFrames() == 0) {
    if (!process.waitForReadyRead()) throw std::runtime_error(BAIZE_PROGRAM " drew no frame");
  }
}

void Close(QProcess& process) {
  constexpr int PATIENCE_MS = 10000;
  process.terminate();
  if (process.waitForFinished(PATIENCE_MS)) return;
  process.kill();
  process.waitForFinished();
}

RunningApp::~RunningApp() { Close(process); }

RunningApp::Duration RunningApp::ProcessorTime() const {
  std::chrono::nanoseconds total{};
  for (const auto& thread : std::filesystem::directory_iterator(ProcessFolder(process.processId()) / "task")) {
    int64_t nanoseconds = 0;
    // The first number is the time spent on the processor. A thread that ends before it is read
    // adds 0.
    std::ifstream(thread.path() / "schedstat") >> nanoseconds;
    total += std::chrono::nanoseconds(nanoseconds);
  }
  return total;
}

int RunningApp::RunFor(std::chrono::milliseconds time) {
  const QDeadlineTimer end(time);
  while (!end.hasExpired()) process.waitForReadyRead(static_cast<int>(end.remainingTime()));
  // Frames whose lines were still unread before the call count too, so an earlier run clears them
  // out.
  return CountNewFrames();
}

void RunningApp::WaitForThumbnails(int count) {
  constexpr int BUSY_TIMEOUT_MS = 1000;
  SQLite::Database preferences(dataFolder / "preferences.db", SQLite::OPEN_READONLY, BUSY_TIMEOUT_MS);
  const char* query = "SELECT count(*) FROM preferences WHERE key GLOB 'Thumbnail*' AND key != 'ThumbnailVersion'";
  // A new file has its table from its first change on.
  while (!preferences.tableExists("preferences") || preferences.execAndGet(query).getInt() < count) {
    if (SinceStart() > PATIENCE) throw std::runtime_error("the thumbnails did not come");
    // Waiting this way keeps taking in the program's output, which a plain sleep would leave in
    // the pipe.
    RunFor(20ms);
  }
}

int RunningApp::CountNewFrames() {
  int frames = 0;
  static const QRegularExpression FRAME("Frame rendered .* in (\\d+)ms");
  // A line that has only partly arrived stays for the next call.
  while (process.canReadLine()) {
    const QRegularExpressionMatch frame = FRAME.match(QString::fromUtf8(process.readLine()));
    if (!frame.hasMatch()) continue;
    // Negative until the first match: a line ending "in 12ms" sets 12, and later frames leave it.
    if (firstFrameMs < 0) firstFrameMs = frame.captured(1).toDouble();
    ++frames;
  }
  return frames;
}

}  // namespace baize
