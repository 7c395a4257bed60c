// From the start of the process to a screen that has come to rest, as a player would see it: on an X server of the
// bench's own, beside the floor program, which only shows a picture. The runs take turns, so that a busy moment of the
// machine falls on all of them alike, and each figure is the median.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <thread>

#include "running_app.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto REST = 1s;  // longer than any pause between the changes of a start
constexpr auto PATIENCE = 30s;
constexpr int ROUNDS = 9;

// Xvfb keeps its screen in a file, which is read as it is drawn. It shows no pointer, which is no part of a program's
// picture.
class XServer {
 public:
  XServer() {
    for (int number = 90; number < 200 && !screen; ++number) {
      const std::string name = std::to_string(number);
      if (std::filesystem::exists("/tmp/.X" + name + "-lock")) continue;
      server.start("Xvfb", {":" + QString::fromStdString(name), "-screen", "0", "1280x800x24", "-br", "-nocursor",
                            "-nolisten", "tcp", "-fbdir", screenFolder.path.c_str()});
      if (!server.waitForStarted()) throw std::runtime_error("cannot start Xvfb");
      const Clock::time_point start = Clock::now();
      // A socket may be left over from a server that was killed, so the screen's file must have its header too.
      const auto ready = [&] { return std::filesystem::exists("/tmp/.X11-unix/X" + name) && HasScreen(); };
      while (!ready() && server.state() == QProcess::Running && Clock::now() - start < PATIENCE) {
        server.waitForFinished(10);
      }
      if (server.state() == QProcess::Running) {
        display = ":" + QString::fromStdString(name);
        Map();
      }
    }
    if (!screen) throw std::runtime_error("found no free display for Xvfb");
    background.assign(Screen().begin(), Screen().end());
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    if (screen) munmap(screen->data(), screen->size());
    server.terminate();
    server.waitForFinished();
  }

  // Only the pixels: the file's header may yet change.
  std::span<const std::byte> Screen() const { return screen->subspan(pixelsStart); }
  bool IsBlank() const { return std::ranges::equal(Screen(), background); }

  QString display;

 private:
  bool HasScreen() const {
    std::ifstream file(screenFolder.path / "Xvfb_screen0", std::ios::binary);
    std::array<char, sizeof(quint32)> size{};
    return file.read(size.data(), size.size()) && qFromBigEndian<quint32>(size.data()) != 0;
  }

  void Map() {
    const int file = open((screenFolder.path / "Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("cannot read the screen of Xvfb");
    void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_SHARED, file, 0);
    close(file);
    if (start == MAP_FAILED) throw std::runtime_error("cannot map the screen of Xvfb");
    screen.emplace(static_cast<std::byte*>(start), status.st_size);
    // An XWD file: its header's size and the number of its colours, each of 12 bytes, come first.
    constexpr size_t COLOURS_OFFSET = 76;
    constexpr size_t COLOUR_SIZE = 12;
    const auto word = [this](size_t offset) {
      return qFromBigEndian<quint32>(screen->subspan(offset, sizeof(quint32)).data());
    };
    pixelsStart = word(0) + word(COLOURS_OFFSET) * COLOUR_SIZE;
    if (word(0) == 0 || pixelsStart >= screen->size()) throw std::runtime_error("cannot read the screen of Xvfb");
  }

  TemporaryFolder screenFolder;
  QProcess server;
  std::optional<std::span<std::byte>> screen;
  size_t pixelsStart = 0;
  std::vector<std::byte> background;
};

struct Start {
  double seconds;  // to the last change
  double residentMB;
};

// Watches the screen from the start of the program until it has been still for a while, then ends the program.
Start TimeToRest(const XServer& x, const QString& program, const QStringList& arguments,
                 const std::filesystem::path& cacheHome) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CACHE_HOME", cacheHome.c_str());
  environment.insert("DISPLAY", x.display);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("QT_QUICK_BACKEND", "software");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());

  const std::span<const std::byte> screen = x.Screen();
  std::vector<std::byte> last(screen.begin(), screen.end());
  const Clock::time_point start = Clock::now();
  process.start(program, arguments);
  std::optional<Clock::time_point> lastChange;
  for (Clock::time_point now = start; !lastChange || now - *lastChange < REST; now = Clock::now()) {
    if (now - start > PATIENCE) throw std::runtime_error(program.toStdString() + " never came to rest");
    if (process.state() == QProcess::NotRunning) throw std::runtime_error(program.toStdString() + " stopped");
    if (std::memcmp(screen.data(), last.data(), last.size()) != 0) {
      std::ranges::copy(screen, last.begin());
      lastChange = now;
    }
    std::this_thread::sleep_for(1ms);
  }
  const Start result{std::chrono::duration<double>(*lastChange - start).count(), ResidentMemory(process.processId())};
  Close(process);
  const Clock::time_point end = Clock::now();
  while (!x.IsBlank() && Clock::now() - end < PATIENCE) std::this_thread::sleep_for(1ms);
  return result;
}

// Much like a table: a soft light over fine grain, which costs what a real picture costs to unpack.
std::filesystem::path WritePicture(const std::filesystem::path& folder) {
  QImage picture(1280, 800, QImage::Format_RGB32);
  QPainter painter(&picture);
  QRadialGradient light(640, 350, 830);
  light.setColorAt(0, QColor(0x1d7a4c));
  light.setColorAt(1, QColor(0x093b26));
  painter.fillRect(picture.rect(), light);
  painter.end();
  unsigned seed = 1;
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      seed = seed * 1103515245 + 12345;
      const int grain = static_cast<int>(seed >> 28) - 8;
      const QRgb pixel = line[x];
      line[x] = qRgb(std::clamp(qRed(pixel) + grain, 0, 255), std::clamp(qGreen(pixel) + grain, 0, 255),
                     std::clamp(qBlue(pixel) + grain, 0, 255));
    }
  }
  std::filesystem::path path = folder / "floor.png";
  if (!picture.save(path.c_str())) throw std::runtime_error("cannot write " + path.string());
  return path;
}

void StartToRest(benchmark::State& state) {
  const std::filesystem::path& settled = SettledFolder();
  const TemporaryFolder pictureFolder;
  const QString picture = WritePicture(pictureFolder.path).c_str();
  std::optional<XServer> x;
  try {
    x.emplace();
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return;
  }
  const QStringList table{"--size", "1280x800", "klondike", "--data-dir"};
  std::vector<double> floor;
  std::vector<double> fresh;
  std::vector<double> used;
  std::vector<double> floorMB;
  // Each new folder deals another game, with its own faces to draw.
  std::vector<double> freshMB;
  std::vector<double> usedMB;
  for ([[maybe_unused]] auto round : state) {
    const Start floorStart = TimeToRest(*x, BAIZE_FLOOR, {picture}, pictureFolder.path);
    floor.push_back(floorStart.seconds);
    floorMB.push_back(floorStart.residentMB);
    const TemporaryFolder newFolder;
    // The cards kept on disk go with the data folder.
    const Start freshStart =
        TimeToRest(*x, BAIZE_PROGRAM, table + QStringList{newFolder.path.c_str()}, newFolder.path / "cache");
    fresh.push_back(freshStart.seconds);
    freshMB.push_back(freshStart.residentMB);
    const Start tableStart = TimeToRest(*x, BAIZE_PROGRAM, table + QStringList{settled.c_str()}, settled / "cache");
    used.push_back(tableStart.seconds);
    usedMB.push_back(tableStart.residentMB);
    state.SetIterationTime(used.back());
  }
  constexpr double MS = 1000;
  state.counters["floor_ms"] = Median(floor) * MS;
  state.counters["new_ms"] = Median(fresh) * MS;
  state.counters["settled_ms"] = Median(used) * MS;
  state.counters["new_x"] = Median(fresh) / Median(floor);
  state.counters["settled_x"] = Median(used) / Median(floor);
  state.counters["floor_MB"] = Median(floorMB);
  state.counters["new_table_MB"] = Median(freshMB);
  state.counters["table_MB"] = Median(usedMB);
}
BENCHMARK(StartToRest)->UseManualTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
