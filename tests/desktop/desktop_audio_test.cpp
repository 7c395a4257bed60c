/*
 * Checks when SoundServerMayListen expects a PulseAudio server, given environment variables and
 * the files present. Each case starts with an empty home, at most one socket path and an
 * environment of its own.
 */
#include "platform/desktop/qt/desktop_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

TEST(DesktopAudioTest, TheSoundModuleWaitsForAServerWhereClientsLookForOne) {
  // This path lies outside the temporary home, so a server there could turn the expected "no"
  // answers into "yes".
  if (fs::exists("/run/pulse/native")) GTEST_SKIP() << "a system-wide sound server listens here";
  const TemporaryFolder home;
  const QString folder = QString::fromStdString(home.path.string());
  const auto socketAt = [&](const fs::path& place) {
    fs::create_directories((home.path / place).parent_path());
    // A plain empty file is enough, since the cases depend on the path being there and nothing
    // connects to it.
    std::ofstream(home.path / place) << "";
  };
  struct Case {
    std::vector<std::pair<QString, QString>> variables;
    fs::path socket;  // none when empty
    bool mayListen;
  };
  // XDG_RUNTIME_DIR, when set, rules out the folder under HOME. A named PULSE_SERVER needs no
  // socket file, while an empty one counts as none.
  const std::vector<Case> cases{
      {{{"XDG_RUNTIME_DIR", folder + "/run"}}, {}, false},
      {{{"XDG_RUNTIME_DIR", folder + "/run"}}, "run/pulse/native", true},
      {{{"XDG_RUNTIME_DIR", folder + "/run"}, {"HOME", folder}}, ".config/pulse/abc-runtime/native", false},
      {{{"HOME", folder}}, ".config/pulse/abc-runtime/native", true},
      {{{"HOME", folder}}, ".config/pulse/abc-other/native", false},
      {{{"PULSE_RUNTIME_PATH", folder + "/own"}}, "own/native", true},
      {{{"PULSE_SERVER", "tcp:localhost:4713"}}, {}, true},
      {{{"PULSE_SERVER", ""}}, {}, false},
  };
  for (const Case& test : cases) {
    fs::remove_all(home.path);
    fs::create_directories(home.path);
    if (!test.socket.empty()) socketAt(test.socket);
    QProcessEnvironment environment;
    for (const auto& [name, value] : test.variables) environment.insert(name, value);
    EXPECT_EQ(SoundServerMayListen(environment), test.mayListen) << test.socket.string();
  }
}

}  // namespace
}  // namespace baize
