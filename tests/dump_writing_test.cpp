// What a dump leaves in its folder when things go wrong: links planted at its names, a full disk,
// a folder it may not write, an earlier dump, a second run at the same time, a stop signal, the
// folder taken away. Each ends with its status and one line, and every final name holds a
// complete file (each picture and GIF decoded) that the trace names.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"

// Under AddressSanitizer the program's memory is mostly the sanitizer's own.
#if defined(__SANITIZE_ADDRESS__)
#define ORVELT_MEMORY_IS_THE_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVELT_MEMORY_IS_THE_SANITIZERS 1
#endif
#endif

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Item 6 through its animations, then the exit: twelve pauses, four GIFs.
const std::string kItem6 = "6\\n0.5\\n        \\n\\n";
// Item 7's first animation for a long while: a run to stop or to disturb while it writes.
const std::string kLongItem7 = "7\\n0.5\\n{frames 900000} \\n";

// A small file system of the test's own, where the machine allows it (as root).
class SmallFileSystem {
 public:
  SmallFileSystem(const fs::path& where, const std::string& options) : where_(where) {
    fs::create_directories(where);
    mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path where_;
  bool mounted_ = false;
};

class DumpWriting : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-dump-writing"};
  fs::path dir_ = scratch_.path();

  ChildRun run(const std::vector<std::string>& args, const ChildSettings& settings = {},
               const char* program = ORVELTEN_PATH) {
    return RunChild(program, args, CleanEnvironment(dir_ / "home"), std::nullopt, settings);
  }
  static std::vector<std::string> dumpArgs(const std::string& keys, const fs::path& out,
                                           std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--keys", keys, "--dump", out.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

// Waits until the live trace has `line`, while `running` says the run goes on; false when the
// run ended first or the line did not come within a deadline far beyond any machine's pace.
bool TraceShows(const fs::path& live, const std::string& line, const std::function<bool()>& running) {
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (slurp(live).find(line) == std::string::npos) {
    if (!running() || Clock::now() > deadline) return slurp(live).find(line) != std::string::npos;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return true;
}

// A picture or GIF being written under its temporary name in `out`, with something in it already.
bool AnimationBeingWritten(const fs::path& out) {
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(out, failed)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".orvelt-") && name.ends_with(".gif.part") && entry.file_size(failed) > 0) return true;
  }
  return false;
}

// One line on stderr, the program's name first, matching `pattern` after it.
void ExpectOneLine(const ChildRun& r, const std::string& pattern) {
  EXPECT_TRUE(std::regex_match(r.err, std::regex("orvelten: " + pattern + "\n"))) << r.err;
}

std::string Escaped(const std::string& text) { return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); }

// Every file in the folder is complete and the trace names exactly the numbered ones; returns the
// pauses the trace names.
std::vector<std::string> ExpectOnlyCompleteFiles(const fs::path& out, const std::string& end) {
  const std::string trace = slurp(out / "trace.txt");
  EXPECT_TRUE(trace.ends_with("end " + end + "\n")) << trace;
  std::vector<std::string> pauses;
  std::set<std::string> named = {"trace.txt"};
  const std::regex pauseLine(R"(pause (\d{4}) \w+ frames=\d+)");
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, pauseLine)) continue;
    pauses.push_back(m[1]);
    for (const char* extension : {".png", ".txt", ".gif"}) named.insert(m[1].str() + extension);
    EXPECT_TRUE(fs::exists(out / (m[1].str() + ".png"))) << m[1];
    EXPECT_TRUE(fs::exists(out / (m[1].str() + ".txt"))) << m[1];
  }
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(named.count(name)) << name << " is not named by the trace";
    EXPECT_TRUE(entry.is_regular_file()) << name;
    if (name.ends_with(".png")) {
      EXPECT_GT(ReadPng(entry.path().string()).width, 0) << name << " does not decode";
    } else if (name.ends_with(".gif")) {
      const GifInfo gif = ReadGif(entry.path().string(), [](const GifFrame&) {});
      EXPECT_TRUE(gif.ok) << name << ": " << gif.error;
    } else if (name != "trace.txt") {
      const std::string text = slurp(entry.path());
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30) << name;
    }
  }
  return pauses;
}

// Links at two dump names, one to another user's file and one to a path that is not there: the run
// is refused before it writes anything, and nothing changes where they point.
TEST_F(DumpWriting, ALinkAtADumpNameRefusesTheRunAndNothingIsWrittenThroughIt) {
  const fs::path out = dir_ / "ws";
  fs::create_directories(out);
  std::ofstream(dir_ / "victim") << "someone else's";
  fs::create_symlink(dir_ / "victim", out / "0001.txt");
  fs::create_symlink(dir_ / "created-through-the-link.png", out / "0002.png");
  for (const char* name : {"0001.txt", "0002.png"}) {
    const ChildRun r = run(dumpArgs(kItem6, out));
    EXPECT_EQ(r.status, 1);
    ExpectOneLine(r, Escaped((out / "").string()) + "000[12]\\.(txt|png) is a symbolic link; the dump writes nothing through it");
    EXPECT_EQ(slurp(dir_ / "victim"), "someone else's");
    EXPECT_FALSE(fs::exists(dir_ / "created-through-the-link.png"));
    EXPECT_FALSE(fs::exists(out / "trace.txt"));
    fs::remove(out / name);
  }
  // A link at an earlier trace is refused as well: the run would read and remove through it.
  std::ofstream(dir_ / "their-trace") << "pause 0001 int frames=0\n";
  fs::create_symlink(dir_ / "their-trace", out / "trace.txt");
  EXPECT_EQ(run(dumpArgs(kItem6, out)).status, 1);
  EXPECT_TRUE(fs::exists(dir_ / "their-trace"));
}

// The first failure stops the run: one line with the file and the reason, no library's chatter,
// status 1, the trace up to the last complete pause, and no partial file under a final name.
TEST_F(DumpWriting, TheFirstWriteFailureStopsTheRunWithOneLineAndOnlyCompleteFiles) {
  struct Case {
    std::string name;
    std::function<std::optional<fs::path>()> prepare;  // the dump folder, or nothing to skip
    ChildSettings settings;
    std::string reason;
  };
  std::vector<std::unique_ptr<SmallFileSystem>> mounts;
  const auto smallFileSystem = [&](const std::string& name, const std::string& options) {
    return [&, name, options]() -> std::optional<fs::path> {
      mounts.push_back(std::make_unique<SmallFileSystem>(dir_ / name, options));
      if (!mounts.back()->mounted()) return std::nullopt;
      return dir_ / name / "out";
    };
  };
  ChildSettings limited;
  limited.fileSizeLimit = 100'000;  // the second GIF of item 6 at scale 2 is larger
  std::vector<Case> cases = {
      {"a full disk", smallFileSystem("full", "size=800k"), {}, "No space left on device"},
      {"ulimit -f", [&]() -> std::optional<fs::path> { return dir_ / "limited"; }, limited, "File too large"},
  };
  for (Case& c : cases) {
    const std::optional<fs::path> out = c.prepare();
    if (!out) {
      std::cout << "[ skipped  ] " << c.name << ": this machine lets the test mount no file system\n";
      continue;
    }
    const ChildRun r = run(dumpArgs(kItem6, *out, {"--animations", "--dump-scale", c.name == "ulimit -f" ? "2" : "8"}), c.settings);
    EXPECT_EQ(r.status, 1) << c.name;
    ExpectOneLine(r, "cannot write " + Escaped((*out / "").string()) + "\\d{4}\\.(png|txt|gif): " + c.reason);
    ExpectOnlyCompleteFiles(*out, "failed");
  }
}

// A folder the run may not write in: as root only a read-only file system says no.
TEST_F(DumpWriting, AFolderThatMayNotBeWrittenIsAFailureBeforeAnyPicture) {
  const fs::path out = dir_ / "read-only";
  std::optional<SmallFileSystem> readOnly;
  std::string reason = "Permission denied";
  if (geteuid() == 0) {
    readOnly.emplace(out, "size=100k");
    if (!readOnly->mounted()) GTEST_SKIP() << "as root, a folder is read-only only on a read-only file system";
    ASSERT_EQ(::mount("tmpfs", out.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=100k"), 0);
    reason = "Read-only file system";
  } else {
    fs::create_directories(out);
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const ChildRun r = run(dumpArgs(kItem6, out));
  EXPECT_EQ(r.status, 1);
  ExpectOneLine(r, "cannot write " + Escaped((out / "").string()) + "0001\\.(png|txt|gif): " + reason);
  if (geteuid() != 0) fs::permissions(out, fs::perms::owner_all);
}

// Item 6 with its GIFs, then item 1 into the same folder: item 6's files go, as its trace named
// them, and the leftovers of a killed run with them; the user's own files stay.
TEST_F(DumpWriting, AnEarlierDumpIsRemovedAsItsTraceNamesItAndNothingElse) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(run(dumpArgs(kItem6, out, {"--animations"})).status, 0);
  ASSERT_TRUE(fs::exists(out / "0012.png"));
  ASSERT_TRUE(fs::exists(out / "0003.gif"));
  std::ofstream(out / "notes.txt") << "mine";
  std::ofstream(out / "0099.png") << "not named by the trace";
  std::ofstream(out / ".orvelt-7-0013.png.part") << "half a picture";
  const ChildRun r = run(dumpArgs("1\\n    ", out));
  EXPECT_EQ(r.status, 3);
  for (const char* gone : {"0003.gif", "0006.gif", "0007.png", "0012.txt", ".orvelt-7-0013.png.part"})
    EXPECT_FALSE(fs::exists(out / gone)) << gone;
  EXPECT_EQ(slurp(out / "notes.txt"), "mine");
  EXPECT_EQ(slurp(out / "0099.png"), "not named by the trace");
  fs::remove(out / "notes.txt");
  fs::remove(out / "0099.png");
  EXPECT_EQ(ExpectOnlyCompleteFiles(out, "keys").size(), 5u);
}

// A second run into a folder that a run is writing is refused; the first goes on undisturbed.
TEST_F(DumpWriting, ASecondRunIntoTheSameFolderIsRefused) {
  const fs::path out = dir_ / "shared", live = dir_ / "live.txt";
  std::atomic<bool> secondDone = false, firstEnded = false;
  ChildRun first;
  std::thread firstRun([&] {
    ChildSettings settings;
    settings.stopWhen = [&] { return secondDone.load(); };
    first = run(dumpArgs(kLongItem7, out, {"--animations", "--trace", live.string()}), settings);
    firstEnded = true;
  });
  if (!TraceShows(live, "pause 0002 ", [&] { return !firstEnded; })) {
    secondDone = true;
    firstRun.join();
    FAIL() << "the first run never reached its animation: status " << first.status << ", " << first.err;
  }
  const ChildRun second = run(dumpArgs("\\n\\n", out));
  secondDone = true;
  firstRun.join();
  EXPECT_EQ(second.status, 1);
  ExpectOneLine(second, "another run is dumping into " + Escaped(out.string()));
  EXPECT_EQ(first.status, 143) << first.err;
  ExpectOnlyCompleteFiles(out, "interrupted");
}

// SIGINT and SIGTERM during a long run with large GIFs: one line, the status of the signal, the
// trace ending "end interrupted", and only complete files. (How soon it ends is a bench figure:
// bench/stop-latency.sh.)
TEST_F(DumpWriting, AStopSignalEndsTheRunLeavingOnlyCompleteFiles) {
  struct Case {
    int signal;
    int status;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}}) {
    const fs::path out = dir_ / ("signal " + std::to_string(c.signal)), live = dir_ / "live.txt";
    fs::remove(live);
    ChildSettings settings;
    settings.stopSignal = c.signal;
    // Item 7's animation at scale 8, once its GIF has frames in it: the signal comes mid-write.
    settings.stopWhen = [&] {
      return slurp(live).find("pause 0002 ") != std::string::npos && AnimationBeingWritten(out);
    };
    const ChildRun r = run(dumpArgs(kLongItem7, out, {"--animations", "--dump-scale", "8", "--trace", live.string()}), settings);
    ASSERT_TRUE(r.stoppedByTest) << "the run ended before its signal: " << r.err;
    EXPECT_FALSE(r.killedAfterStop) << "the run went on after its signal";
    EXPECT_EQ(r.status, c.status);
    const std::vector<std::string> pauses = ExpectOnlyCompleteFiles(out, "interrupted");
    ASSERT_FALSE(pauses.empty());
    ExpectOneLine(r, "interrupted after pause " + std::to_string(std::stoi(pauses.back())));
  }
}

// A SIGINT that the run was started with set to be ignored (a background job's) stays ignored:
// in the animation it is still ignored (the kernel then drops it), and the SIGTERM sent after it is
// the one that ends the run.
TEST_F(DumpWriting, AnIgnoredInterruptStaysIgnored) {
  const fs::path out = dir_ / "ignoring", live = dir_ / "live.txt";
  ChildSettings settings;
  settings.interruptIgnored = true;
  pid_t child = 0;
  settings.started = [&](pid_t pid) { child = pid; };
  bool ignoredWhenSent = false;
  settings.stopWhen = [&] {
    if (slurp(live).find("pause 0002 ") == std::string::npos) return false;
    // SigIgn in /proc is the mask, in hexadecimal, of the signals the process ignores.
    const std::string status = slurp(fs::path("/proc") / std::to_string(child) / "status");
    const std::size_t at = status.find("SigIgn:\t");
    ignoredWhenSent = at != std::string::npos && (std::stoull(status.substr(at + 8, 16), nullptr, 16) >> (SIGINT - 1) & 1);
    kill(child, SIGINT);
    return true;  // then SIGTERM
  };
  const ChildRun r = run(dumpArgs(kLongItem7, out, {"--animations", "--trace", live.string()}), settings);
  EXPECT_TRUE(ignoredWhenSent) << "SIGINT is no longer ignored in the animation";
  EXPECT_EQ(r.status, 143) << r.err;
  ExpectOnlyCompleteFiles(out, "interrupted");
}

// The folder removed, or removed and made again, while the run writes: a failure like a full disk.
TEST_F(DumpWriting, AFolderRemovedDuringTheRunIsAFailure) {
  for (const bool madeAgain : {false, true}) {
    const fs::path out = dir_ / (madeAgain ? "made again" : "removed"), live = dir_ / "live.txt";
    fs::remove(live);
    ChildSettings settings;
    std::optional<Clock::time_point> removed;
    settings.stopWhen = [&]() {
      // The run is to stop by itself: told only if it still runs long after (a hang).
      if (removed) return Clock::now() > *removed + std::chrono::seconds(60);
      if (slurp(live).find("pause 0002 ") == std::string::npos) return false;
      // The run may put a new file in the folder while it is being emptied: try until it is gone.
      for (std::error_code failed; fs::exists(out); failed.clear()) fs::remove_all(out, failed);
      if (madeAgain) fs::create_directories(out);
      removed = Clock::now();
      return false;
    };
    const ChildRun r = run(dumpArgs(kLongItem7, out, {"--animations", "--trace", live.string()}), settings);
    EXPECT_FALSE(r.stoppedByTest) << "the run went on after its folder went";
    EXPECT_EQ(r.status, 1) << madeAgain;
    ExpectOneLine(r, "cannot write " + Escaped((out / "").string()) + "\\d{4}\\.(png|txt|gif): No such file or directory");
    if (madeAgain) {
      EXPECT_TRUE(fs::is_empty(out)) << "nothing goes into the new folder";
    }
  }
}

// However long an animation runs, its GIF goes to the file as it comes: memory stays flat. The
// peak after 20,000 frames is that after 5,000 (a GIF kept whole would hold 15 MB more by then).
TEST_F(DumpWriting, MemoryStaysFlatHoweverLongAGifGrows) {
#ifdef ORVELT_MEMORY_IS_THE_SANITIZERS
  GTEST_SKIP() << "the bound is for the program's own memory, not AddressSanitizer's";
#endif
  long peakKiB[2] = {};
  std::size_t gifBytes[2] = {};
  for (const int k : {0, 1}) {
    const std::string frames = k == 0 ? "5000" : "20000";
    const fs::path out = dir_ / ("long " + frames);
    const ChildRun r = run(dumpArgs("7\\n0.5\\n{frames " + frames + "} 0\\n0\\n\\n", out, {"--animations"}));
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(slurp(out / "trace.txt").find("pause 0003 number frames=" + frames + "\n"), std::string::npos);
    // The GIF's ends show that it is whole, and its size that the frames are in it (decoding them
    // would take longer than the run).
    const std::string gif = slurp(out / "0003.gif");
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(gif.back(), '\x3B');
    peakKiB[k] = r.peakKiB;
    gifBytes[k] = gif.size();
  }
  EXPECT_LT(peakKiB[1], 64 * 1024) << "KiB at the peak";
  // The pictures waiting for the compressing threads make a few MiB of noise.
  EXPECT_LT(peakKiB[1] - peakKiB[0], 8 * 1024) << "KiB more at the peak for 15,000 more frames";
  EXPECT_GT(gifBytes[1] - gifBytes[0], 15'000'000u) << "the 15,000 more frames are in the GIF";
}

// Names keep their four digits: a run that would reach pause 10000 stops at pause 9999.
TEST_F(DumpWriting, ARunStopsAtPause9999) {
  const fs::path out = dir_ / "many";
  std::string shots;
  for (int i = 0; i < 10'005; ++i) shots += "{shot}";
  std::ofstream(dir_ / "keys.txt") << shots;
  const ChildRun r = run({"--headless", "--keys-file", (dir_ / "keys.txt").string(), "--dump", out.string()});
  EXPECT_EQ(r.status, 1);
  ExpectOneLine(r, "the run stops at pause 9999, the last a dump can number");
  EXPECT_TRUE(fs::exists(out / "9999.png"));
  EXPECT_FALSE(fs::exists(out / "10000.png"));
  const std::string trace = slurp(out / "trace.txt");
  EXPECT_TRUE(trace.ends_with("pause 9999 shot frames=0\nend failed\n")) << trace.substr(trace.size() - 80);
}

}  // namespace
}  // namespace orvelt::testing
