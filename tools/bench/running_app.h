// The real program, started as a process of its own on the software renderer, and what can be seen of it from outside.
#pragma once

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <vector>

namespace baize {

// Of any process, in megabytes.
double ResidentMemory(qint64 processId);
// The middle of the values, or the higher of the two middle ones.
double Median(std::vector<double> values);

int GameCount();
// As a player closes it, so that its next start follows a clean exit; killed when it does not end.
void Close(QProcess& process);
// The data folder of an installation that has made all its thumbnails, shared by all the measures of a run.
const std::filesystem::path& SettledFolder();

class RunningApp {
 public:
  using Duration = std::chrono::duration<double>;

  // Returns when the first frame has been drawn. Throws when none comes.
  explicit RunningApp(const std::filesystem::path& dataFolder, const QString& gameName = {});
  RunningApp(const RunningApp&) = delete;
  RunningApp& operator=(const RunningApp&) = delete;
  ~RunningApp();

  Duration SinceStart() const { return std::chrono::steady_clock::now() - started; }
  double ResidentMemory() const { return baize::ResidentMemory(process.processId()); }
  // What all its threads have used so far.
  Duration ProcessorTime() const;
  // Lets it run, and returns the number of frames that it drew.
  int RunFor(std::chrono::milliseconds time);
  // Throws when they do not come.
  void WaitForThumbnails(int count);
  // How long the first frame took to make and draw, by Qt's own count in whole milliseconds.
  double FirstFrameMs() const { return firstFrameMs; }

 private:
  int CountNewFrames();

  std::filesystem::path dataFolder;
  QProcess process;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  double firstFrameMs = -1;
};

}  // namespace baize
