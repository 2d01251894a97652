// The windowed program, in an environment of the test's own making: on SDL's dummy drivers, on a
// display of its own (Xvfb), and with no display at all. Nothing of the caller's session is used.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A program that is to stop by itself has this long; the fault it catches is waiting for ever.
constexpr milliseconds kStopsByItself{5000};

struct Edition {
  const char* path;
  const char* program;
};
const Edition kEditions[] = {{ORVELTEN_PATH, "orvelten"}, {ORVELTNL_PATH, "orveltnl"}};

class WindowedProgram : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-windowed"};
  fs::path home_ = scratch_.path();

  // The clean environment with a few more settings.
  std::vector<std::string> env(std::initializer_list<std::string> more) const {
    std::vector<std::string> e = CleanEnvironment(home_);
    e.insert(e.end(), more);
    return e;
  }
};

#ifdef ORVELT_HAVE_SDL

// A program that waits at its menu is stopped once its trace shows the menu's pause; this long only
// if that never comes.
constexpr milliseconds kStartUp{60000};

// Runs a windowed program with its trace written as it goes, and stops it `after` the trace shows
// that it waits at the menu (or at kStartUp if it never does).
ChildRun RunToTheMenu(const std::string& program, std::vector<std::string> args, const std::vector<std::string>& env,
                      const fs::path& trace, milliseconds after = milliseconds(0)) {
  fs::remove(trace);
  args.insert(args.end(), {"--trace", trace.string()});
  std::optional<std::chrono::steady_clock::time_point> seen;
  ChildSettings settings;
  settings.stopWhen = [&] {
    if (!seen && slurp(trace).find("pause 0001 int ") != std::string::npos) seen = std::chrono::steady_clock::now();
    return seen && std::chrono::steady_clock::now() >= *seen + after;
  };
  return RunChild(program, args, env, kStartUp, settings);
}
// The window system's own libraries (Xlib, EGL, the session-bus library), which SDL loads and
// unloads itself, leave allocations behind at exit; under LeakSanitizer the runs that load them
// check no leaks. Their first caller is always in an unloaded library, never in the program.
std::vector<std::string> LeaksOfTheWindowSystemAside(std::vector<std::string> env) {
  for (std::string& e : env)
    if (e.rfind("ASAN_OPTIONS=", 0) == 0) {
      e += ":detect_leaks=0";
      return env;
    }
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  return env;
}

TEST_F(WindowedProgram, WaitsAtTheMenuWithoutSpinningAndEndsOnSigterm) {
  for (const Edition& e : kEditions) {
    const ChildRun r = RunToTheMenu(e.path, {}, env({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}),
                                    home_ / "trace", milliseconds(2000));
    EXPECT_TRUE(r.stoppedByTest) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_LT(r.cpuSeconds, 0.5) << "seconds of CPU in starting and 2 s of waiting";
    const std::string trace = slurp(home_ / "trace");
    EXPECT_EQ(trace.rfind("cue l21o3ep21ep21fp21g t=", 0), 0u) << trace;
    EXPECT_NE(trace.find("\npause 0001 int frames=0 t="), std::string::npos) << trace;
    EXPECT_NE(trace.find("\nend interrupted t="), std::string::npos) << trace;
  }
}

// SDL's dummy display is 1024x768: only the single size fits, with room for the window's frame.
TEST_F(WindowedProgram, AScaleLargerThanTheScreenGivesTheLargestThatFitsWithANote) {
  const std::vector<std::string> dummy = env({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  const fs::path trace = home_ / "trace";
  const ChildRun en = RunToTheMenu(ORVELTEN_PATH, {"--scale", "3"}, dummy, trace);
  EXPECT_TRUE(en.stoppedByTest);
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(en.err, "orvelten: --scale 3 does not fit on the screen; using --scale 1\n");
  const ChildRun nl = RunToTheMenu(ORVELTNL_PATH, {"--scale", "2"}, dummy, trace);
  EXPECT_EQ(nl.err, "orveltnl: --scale 2 past niet op het scherm; --scale 1 wordt gebruikt\n");
  EXPECT_EQ(RunToTheMenu(ORVELTEN_PATH, {"--scale", "1"}, dummy, trace).err, "");
}

TEST_F(WindowedProgram, WithoutADisplayItStopsAtOnceAndPointsToHeadless) {
  const char* said[] = {
      "orvelten: no display to show the window on; without a display, run with --headless\n",
      "orveltnl: geen beeldscherm om het venster op te tonen; gebruik zonder beeldscherm --headless\n"};
  // Also as root through su or sudo, where XDG_RUNTIME_DIR is unset: still the one line.
  std::vector<std::string> noRuntimeFolder = env({"SDL_AUDIODRIVER=dummy"});
  std::erase_if(noRuntimeFolder, [](const std::string& e) { return e.rfind("XDG_RUNTIME_DIR=", 0) == 0; });
  for (const std::vector<std::string>& environment : {env({"SDL_AUDIODRIVER=dummy"}), noRuntimeFolder}) {
    for (int i = 0; i < 2; ++i) {
      // SDL left to choose finds no display and would settle for a driver that shows nothing.
      const ChildRun r = RunChild(kEditions[i].path, {}, environment, kStopsByItself);
      EXPECT_FALSE(r.stoppedByTest) << kEditions[i].program << " waited at a menu nobody sees";
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, said[i]);
    }
  }
  // A driver the user names is used as named: x11 without a display fails with SDL's reason ...
  const ChildRun x11 = RunChild(ORVELTNL_PATH, {}, env({"SDL_VIDEODRIVER=x11"}), kStopsByItself);
  EXPECT_EQ(x11.status, 1);
  EXPECT_EQ(x11.err.rfind("orveltnl: kan geen venster openen (", 0), 0u) << x11.err;
  EXPECT_TRUE(x11.err.ends_with("; gebruik zonder beeldscherm --headless\n")) << x11.err;
  // ... and one that draws into memory is honoured.
  const ChildRun offscreen = RunToTheMenu(
      ORVELTEN_PATH, {}, LeaksOfTheWindowSystemAside(env({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"})),
      home_ / "trace");
  EXPECT_TRUE(offscreen.stoppedByTest) << offscreen.err;
  EXPECT_EQ(offscreen.status, 0);
}

// A display of the test's own: an X server without a screen, 1920x1080 like a classroom projector
// unless another size is given.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::vector<std::string>& env, const std::string& size = "1920x1080x24") {
    int fds[2];
    if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      const std::string fd = std::to_string(fds[1]);
      std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", size, "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::vector<char*> envp;
      std::vector<std::string> envCopy = env;
      for (std::string& e : envCopy) envp.push_back(e.data());
      envp.push_back(nullptr);
      execve("/usr/bin/Xvfb", argv.data(), envp.data());
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the number of the display it took once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST_F(WindowedProgram, OnADisplayItOpensTheLargestWindowThatFits) {
  const VirtualDisplay x(env({}));
  if (x.display().empty()) GTEST_SKIP() << "Xvfb did not start (tools/install-deps.sh --test installs it)";
  // No session bus: the bus library would otherwise start one for the display.
  const std::vector<std::string> onDisplay = LeaksOfTheWindowSystemAside(
      env({"DISPLAY=" + x.display(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home_ / "no-bus").string(),
           "SDL_AUDIODRIVER=dummy"}));
  // 1080 lines hold two times 480 with room for the frame, not three.
  const fs::path trace = home_ / "trace";
  const ChildRun r = RunToTheMenu(ORVELTEN_PATH, {"--scale", "3"}, onDisplay, trace);
  EXPECT_TRUE(r.stoppedByTest) << r.err;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "orvelten: --scale 3 does not fit on the screen; using --scale 2\n");
  const ChildRun plain = RunToTheMenu(ORVELTNL_PATH, {}, onDisplay, trace);
  EXPECT_TRUE(plain.stoppedByTest) << plain.err;
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
}

// Full screen has the whole screen: on 1280x1024 the picture fits twice over there, while a window
// with room for its frame fits only once.
TEST_F(WindowedProgram, FullScreenChecksTheScaleAgainstTheWholeScreen) {
  const VirtualDisplay x(env({}), "1280x1024x24");
  if (x.display().empty()) GTEST_SKIP() << "Xvfb did not start (tools/install-deps.sh --test installs it)";
  const std::vector<std::string> onDisplay = LeaksOfTheWindowSystemAside(
      env({"DISPLAY=" + x.display(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home_ / "no-bus").string(),
           "SDL_AUDIODRIVER=dummy"}));
  const fs::path trace = home_ / "trace";
  const ChildRun full = RunToTheMenu(ORVELTEN_PATH, {"--scale", "2", "--fullscreen"}, onDisplay, trace);
  EXPECT_TRUE(full.stoppedByTest) << full.err;
  EXPECT_EQ(full.err, "");
  const ChildRun window = RunToTheMenu(ORVELTEN_PATH, {"--scale", "2"}, onDisplay, trace);
  EXPECT_EQ(window.err, "orvelten: --scale 2 does not fit on the screen; using --scale 1\n");
}

#else

TEST_F(WindowedProgram, ABuildWithoutTheWindowPointsToHeadless) {
  const char* said[] = {"orvelten: this build has no window; use --headless\n",
                        "orveltnl: dit programma is zonder venster gebouwd; gebruik --headless\n"};
  for (int i = 0; i < 2; ++i) {
    const ChildRun r = RunChild(kEditions[i].path, {}, env({}), kStopsByItself);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, said[i]);
  }
}

#endif

}  // namespace
}  // namespace orvelt::testing
