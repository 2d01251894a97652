// What a dump leaves in its folder when things go wrong: links planted at its names, a full disk,
// a folder it may not write, an earlier dump, a second run at the same time, a stop signal, the
// folder taken away. Each ends with its status and one line, and every final name holds a
// complete file (each picture and GIF decoded) that the trace names.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

#include "platform/output/dump_folder.h"
#include "support/child_process.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/read_file.h"
#include "support/sanitizer_memory.h"
#include "support/scratch_folder.h"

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
  ChildSettings limitedBySignal = limited;
  limitedBySignal.fileSizeSignalKept = true;  // as a shell's ulimit -f leaves it: no status 153
  std::vector<Case> cases = {
      {"a full disk", smallFileSystem("full", "size=800k"), {}, "No space left on device"},
      {"ulimit -f", [&]() -> std::optional<fs::path> { return dir_ / "limited"; }, limited, "File too large"},
      {"ulimit -f with SIGXFSZ", [&]() -> std::optional<fs::path> { return dir_ / "limited by signal"; },
       limitedBySignal, "File too large"},
  };
  for (Case& c : cases) {
    const std::optional<fs::path> out = c.prepare();
    if (!out) {
      std::cout << "[ skipped  ] " << c.name << ": this machine lets the test mount no file system\n";
      continue;
    }
    const ChildRun r = run(dumpArgs(kItem6, *out, {"--animations", "--dump-scale", c.name.starts_with("ulimit -f") ? "2" : "8"}), c.settings);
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
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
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

// The pauses a trace names, whatever its end.
std::set<std::string> NamedPauses(const std::string& trace) {
  std::set<std::string> pauses;
  const std::regex pauseLine(R"(pause (\d{4}) \w+ frames=\d+)");
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, pauseLine)) pauses.insert(m[1]);
  }
  return pauses;
}

// The lines of a live trace without their times.
std::vector<std::string> LiveLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream text(slurp(path));
  for (std::string line; std::getline(text, line);) lines.push_back(std::regex_replace(line, std::regex(" t=\\d+$"), ""));
  return lines;
}

// A hang-up, an interrupt or a terminate while a long worksheet is being written ends the run as
// at any other moment: no sheet, no hidden temporary beside it, the trace ending interrupted.
TEST_F(DumpWriting, AStopSignalWhileTheSheetIsWrittenEndsTheRunWithNoSheetLeft) {
  std::string keys;
  for (int k = 0; k < 40; ++k) keys += "6\\n0.5\\n        ";
  keys += "\\n\\n";
  struct Case {
    int signal;
    int status;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    const fs::path folder = dir_ / ("sheet " + std::to_string(c.signal)), out = folder / "out";
    fs::create_directories(folder);
    const fs::path sheet = folder / "w.pdf";
    ChildSettings settings;
    settings.stopSignal = c.signal;
    // The sheet is being written once its hidden temporary holds the first bytes of the PDF.
    settings.stopWhen = [&] {
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".w.pdf.") && fs::file_size(entry.path()) > 0) return true;
      return false;
    };
    const ChildRun r = run(dumpArgs(keys, out, {"--worksheet", sheet.string()}), settings);
    ASSERT_TRUE(r.stoppedByTest) << "the sheet was written before the signal came";
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_FALSE(fs::exists(sheet));
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename(), "out") << "left beside the sheet: " << entry.path().filename();
    const std::vector<std::string> pauses = ExpectOnlyCompleteFiles(out, "interrupted");
    ASSERT_EQ(pauses.size(), 40u * 10 + 2);
    ExpectOneLine(r, "interrupted after pause " + std::to_string(pauses.size()));
  }
}

// A --trace whose reader went away (a FIFO closed at once, as `| head -1` does): a write failure
// like a full disk, not a run killed by SIGPIPE.
TEST_F(DumpWriting, ATraceWhoseReaderWentAwayIsAWriteFailure) {
  std::string shots;
  for (int k = 0; k < 3000; ++k) shots += "{shot}";
  // The trace into a FIFO, and into /dev/stdout where the standard output is one.
  for (const bool onStdout : {false, true}) {
    const fs::path out = dir_ / (onStdout ? "stdout" : "fifo"), fifo = dir_ / (out.filename().string() + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // As `| head -1` reads: the first line, then the reader goes away.
    std::thread reader([&] {
      const int fd = ::open(fifo.c_str(), O_RDONLY);
      for (char c = 0; c != '\n' && ::read(fd, &c, 1) == 1;) {
      }
      ::close(fd);
    });
    ChildSettings settings;
    if (onStdout) settings.stdoutFile = fifo.string();
    const std::string trace = onStdout ? "/dev/stdout" : fifo.string();
    const ChildRun r = run(dumpArgs(shots, out, {"--trace", trace}), settings);
    reader.join();
    EXPECT_EQ(r.status, 1) << trace;
    ExpectOneLine(r, "cannot write " + Escaped(trace) + ": Broken pipe");
    ExpectOnlyCompleteFiles(out, "failed");
  }
}

// A worksheet over the file size limit, SIGXFSZ as a shell leaves it: the system's reason, no
// sheet and no temporary beside it, status 1 rather than 153.
TEST_F(DumpWriting, AWorksheetOverTheFileSizeLimitIsAWriteFailure) {
  const fs::path out = dir_ / "out", sheet = dir_ / "w.pdf";
  ChildSettings settings;
  settings.fileSizeLimit = 30'000;
  settings.fileSizeSignalKept = true;
  const ChildRun r = run(dumpArgs(kItem6, out, {"--worksheet", sheet.string()}), settings);
  EXPECT_EQ(r.status, 1);
  ExpectOneLine(r, "cannot write " + Escaped(sheet.string()) + ": File too large");
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".w.pdf")) << entry.path().filename();
  EXPECT_FALSE(fs::exists(sheet));
  ExpectOnlyCompleteFiles(out, "failed");
}

// The process whose command line holds `word`, once it catches `signal` (0: at once); 0 if none.
pid_t ProcessCatching(const std::string& word, int signal) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos || name == std::to_string(::getpid())) continue;
    if (slurp(entry.path() / "cmdline").find(word) == std::string::npos) continue;
    if (signal == 0) return static_cast<pid_t>(std::stoi(name));
    std::smatch m;
    const std::string status = slurp(entry.path() / "status");
    if (!std::regex_search(status, m, std::regex("SigCgt:\\s*([0-9a-f]+)"))) continue;
    if ((std::stoull(m[1], nullptr, 16) >> (signal - 1)) & 1) return static_cast<pid_t>(std::stoi(name));
  }
  return 0;
}

// Runs `go` (a run whose trace is the FIFO `fifo`) with a watch against a hang: a run still there
// 90 s on is ended outright, and the test then fails on its status.
template <typename Go>
ChildRun RunWatchedForAHang(const fs::path& fifo, Go go) {
  std::atomic<bool> done = false;
  std::thread watchdog([&] {
    const auto end = Clock::now() + std::chrono::seconds(90);
    while (!done && Clock::now() < end) std::this_thread::sleep_for(milliseconds(100));
    if (const pid_t stuck = ProcessCatching(fifo.string(), 0); !done && stuck != 0) ::kill(stuck, SIGKILL);
  });
  ChildRun r = go();
  done = true;
  watchdog.join();
  return r;
}

// A --trace FIFO that no reader opens: the run waits for one, and a stop signal still ends it.
TEST_F(DumpWriting, AStopSignalEndsARunWaitingForItsTraceFifosReader) {
  const fs::path out = dir_ / "out", fifo = dir_ / "unread.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<pid_t> child = 0;
  ChildSettings settings;
  settings.stopSignal = SIGINT;
  settings.stopWhen = [&] { return (child = ProcessCatching(fifo.string(), SIGINT)) != 0; };
  const ChildRun r = RunWatchedForAHang(fifo, [&] { return run(dumpArgs(kItem6, out, {"--trace", fifo.string()}), settings); });
  EXPECT_EQ(r.status, 130);
  ExpectOneLine(r, "interrupted after pause 0");
  EXPECT_FALSE(fs::exists(out)) << "the run was stopped before it wrote anything";
}

// A --trace whose reader keeps the FIFO open but never reads: the run waits while the pipe is full,
// as any program writing to a pipe does, and a stop signal still ends it.
TEST_F(DumpWriting, AStopSignalEndsARunWaitingForATraceReaderThatDoesNotRead) {
  const fs::path out = dir_ / "out", fifo = dir_ / "stalled.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader fills the pipe (at its smallest, one page) before the run opens it, and reads nothing.
  const int reading = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reading, 0);
  const int filling = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(filling, 0);
  ::fcntl(filling, F_SETPIPE_SZ, 4096);
  const std::string filler(static_cast<std::size_t>(::fcntl(filling, F_GETPIPE_SZ)), 'x');
  ASSERT_EQ(::write(filling, filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));
  ::close(filling);
  std::atomic<pid_t> child = 0;
  ChildSettings settings;
  settings.stopSignal = SIGINT;
  // Once the run has readied its folder, its first line finds the pipe full.
  settings.stopWhen = [&] { return fs::exists(out) && (child = ProcessCatching(fifo.string(), SIGINT)) != 0; };
  const ChildRun r = RunWatchedForAHang(fifo, [&] { return run(dumpArgs(kItem6, out, {"--trace", fifo.string()}), settings); });
  ::close(reading);
  EXPECT_EQ(r.status, 130);
  ExpectOneLine(r, "interrupted after pause 0");
}

// True once the pipe read at `reading` has about no room for another of a trace's pause lines
// (each goes in whole, about 30 bytes): a run writing its trace there now waits for room, in the
// system or in its own short steps, whichever way it waits.
bool PipeIsFull(int reading) {
  int held = 0;
  return ::ioctl(reading, FIONREAD, &held) == 0 && ::fcntl(reading, F_GETPIPE_SZ) - held < 40;
}

// True once `signal` sent to `pid` has been taken (no longer pending), or the process is gone.
bool SignalTaken(pid_t pid, int signal) {
  const std::string status = slurp(fs::path("/proc") / std::to_string(pid) / "status");
  std::smatch m;
  if (status.find("State:\tZ") != std::string::npos) return true;  // it ended
  if (!std::regex_search(status, m, std::regex("ShdPnd:\\s*([0-9a-f]+)"))) return true;
  return ((std::stoull(m[1], nullptr, 16) >> (signal - 1)) & 1) == 0;
}

// Ctrl+C pressed twice, or a hang-up twice, while the run is still busy stopping (here: its trace
// waits for a reader that has stopped reading): the second signal is noted like the first, and the
// run still ends as after one, its status that of the signal, only complete files left. A handler
// that had reset itself to the default action would let the second one kill the run mid-write.
TEST_F(DumpWriting, TheSameStopSignalTwiceEndsTheRunAsOnce) {
  std::string shots;
  for (int k = 0; k < 3000; ++k) shots += "{shot}";
  struct Case {
    int signal;
    int status;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    const std::string name = "twice " + std::to_string(c.signal);
    const fs::path out = dir_ / name, fifo = dir_ / (name + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader is there from the start, but reads nothing until both signals are taken; its pipe
    // is made as small as it goes, so that the run soon waits to write.
    const int reading = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reading, 0);
    ::fcntl(reading, F_SETPIPE_SZ, 4096);
    pid_t child = 0;
    bool blocked = false, twice = false;
    std::thread drain;
    ChildSettings settings;
    settings.started = [&](pid_t pid) { child = pid; };
    settings.stopSignal = c.signal;  // and once more, at the end
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    settings.stopWhen = [&] {
      if (!(blocked = PipeIsFull(reading)) && Clock::now() < deadline) return false;
      for (int k = 0; k < 2 && blocked; ++k) {
        ::kill(child, c.signal);
        while (!SignalTaken(child, c.signal) && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
      }
      twice = blocked;
      // Now the reader reads again, to the end.
      drain = std::thread([reading] {
        ::fcntl(reading, F_SETFL, ::fcntl(reading, F_GETFL) & ~O_NONBLOCK);
        char buffer[4096];
        while (::read(reading, buffer, sizeof buffer) > 0) {
        }
      });
      return true;
    };
    const ChildRun r = run(dumpArgs(shots, out, {"--trace", fifo.string()}), settings);
    if (drain.joinable()) drain.join();
    ::close(reading);
    ASSERT_TRUE(twice) << name << ": the run never waited on its trace's full pipe";
    EXPECT_EQ(r.status, c.status) << name << ": " << r.err;
    const std::vector<std::string> pauses = ExpectOnlyCompleteFiles(out, "interrupted");
    ASSERT_FALSE(pauses.empty());
    ExpectOneLine(r, "interrupted after pause " + std::to_string(std::stoi(pauses.back())));
  }
}

// A run killed outright (SIGKILL) leaves a trace that names every file it leaves; the next run
// into the folder removes them all.
TEST_F(DumpWriting, ARunKilledOutrightLeavesATraceNamingItsFilesAndTheNextRunRemovesThem) {
  const fs::path out = dir_ / "killed", live = dir_ / "live.txt";
  std::string shots;
  for (int k = 0; k < 3000; ++k) shots += "{shot}";
  ChildSettings settings;
  settings.stopSignal = SIGKILL;
  settings.stopWhen = [&] { return slurp(live).find("pause 0300 ") != std::string::npos; };
  const ChildRun killed = run(dumpArgs(shots, out, {"--dump-scale", "2", "--trace", live.string()}), settings);
  ASSERT_TRUE(killed.stoppedByTest);
  const std::set<std::string> named = NamedPauses(slurp(out / "trace.txt"));
  EXPECT_GE(named.size(), 1u);
  int left = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    if (name == "trace.txt" || name.starts_with(".orvelt-")) continue;  // the next run removes temporaries
    ++left;
    EXPECT_TRUE(named.count(name.substr(0, 4))) << name << " is not named by the trace";
    if (name.ends_with(".png")) {
      EXPECT_GT(ReadPng(entry.path().string()).width, 0) << name;
    }
  }
  EXPECT_GT(left, 0);
  const ChildRun next = run(dumpArgs("1\\n    ", out));
  EXPECT_EQ(next.status, 3);
  EXPECT_EQ(ExpectOnlyCompleteFiles(out, "keys").size(), 5u);
}

// A name the dump folder would use for a temporary, planted after the start (a hard link to
// someone's file): skipped for the next name, never written through.
TEST_F(DumpWriting, ANamePlantedAtATemporaryNameIsSkippedNotWrittenThrough) {
  const fs::path out = dir_ / "planted";
  std::ofstream(dir_ / "victim") << "someone else's";
  DumpFolder folder(out.string());
  for (int n = 1; n <= 3; ++n)
    ASSERT_EQ(::link((dir_ / "victim").c_str(), (out / (".orvelt-" + std::to_string(n) + "-0001.png.part")).c_str()), 0);
  fs::create_symlink(dir_ / "made-through-a-link", out / ".orvelt-4-0001.png.part");
  folder.write("0001.png", "the picture");
  EXPECT_EQ(slurp(dir_ / "victim"), "someone else's");
  EXPECT_FALSE(fs::exists(dir_ / "made-through-a-link"));
  EXPECT_EQ(slurp(out / "0001.png"), "the picture");
}

// Something at trace.txt that is no regular file (a FIFO would hold the run as it reads it, a
// folder could never be replaced): the run is refused before it writes anything.
TEST_F(DumpWriting, ATraceTxtThatIsNoRegularFileRefusesTheRun) {
  for (const bool fifo : {true, false}) {
    const fs::path out = dir_ / (fifo ? "fifo" : "folder");
    fs::create_directories(out);
    if (fifo) ASSERT_EQ(::mkfifo((out / "trace.txt").c_str(), 0600), 0);
    else fs::create_directories(out / "trace.txt");
    const ChildRun r = run(dumpArgs(kItem6, out));
    EXPECT_EQ(r.status, 2);
    ExpectOneLine(r, Escaped((out / "trace.txt").string()) + " is not a regular file; the dump neither reads nor replaces it");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1) << "nothing written";
    EXPECT_EQ(fs::is_fifo(out / "trace.txt"), fifo);
  }
}

// Paths that overlap are refused before the run, naming both; the earlier dump in the folder,
// the key script and the other files stay as they were.
TEST_F(DumpWriting, OverlappingPathsAreRefusedBeforeTheRun) {
  const fs::path out = dir_ / "d", keys = dir_ / "keys.txt", other = dir_ / "sub" / ".." / "same.txt";
  fs::create_directories(dir_ / "sub");
  ASSERT_EQ(run(dumpArgs(kItem6, out)).status, 0);
  const std::string earlierTrace = slurp(out / "trace.txt");
  std::ofstream(keys) << "0\n\n";
  ASSERT_EQ(::link(keys.c_str(), (dir_ / "keys-link.txt").c_str()), 0);
  fs::create_symlink(out, dir_ / "d-link");
  const std::string d = out.string();
  struct Case {
    std::vector<std::string> args;
    std::string first, second;  // "option path" each
  };
  const std::vector<Case> cases = {
      {{"--dump", d, "--worksheet", d + "/0001.png"}, "--dump " + d, "--worksheet " + d + "/0001.png"},
      {{"--dump", d, "--worksheet", d + "/trace.txt"}, "--dump " + d, "--worksheet " + d + "/trace.txt"},
      {{"--dump", d, "--trace", d + "/trace.txt"}, "--dump " + d, "--trace " + d + "/trace.txt"},
      {{"--dump", d, "--trace", (dir_ / "d-link" / "0012.txt").string()}, "--dump " + d,
       "--trace " + (dir_ / "d-link" / "0012.txt").string()},
      {{"--dump", d, "--trace", d + "/0099.gif"}, "--dump " + d, "--trace " + d + "/0099.gif"},
      {{"--worksheet", (dir_ / "same.txt").string(), "--trace", other.string()},
       "--worksheet " + (dir_ / "same.txt").string(), "--trace " + other.string()},
      {{"--trace", keys.string(), "--keys-file", keys.string()}, "--trace " + keys.string(), "--keys-file " + keys.string()},
      {{"--trace", (dir_ / "keys-link.txt").string(), "--keys-file", keys.string()},
       "--trace " + (dir_ / "keys-link.txt").string(), "--keys-file " + keys.string()},
      {{"--dump", d, "--keys-file", d + "/0003.txt"}, "--dump " + d, "--keys-file " + d + "/0003.txt"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (std::find(args.begin(), args.end(), "--keys-file") == args.end()) args.insert(args.end(), {"--keys", "0\\n\\n"});
    const ChildRun r = run(args);
    EXPECT_EQ(r.status, 2) << c.first << " / " << c.second;
    ExpectOneLine(r, Escaped(c.first) + " and " + Escaped(c.second) + " overlap: the run would write one over the other");
    EXPECT_EQ(slurp(out / "trace.txt"), earlierTrace);
    EXPECT_EQ(ExpectOnlyCompleteFiles(out, "exit").size(), 12u);
    EXPECT_EQ(slurp(keys), "0\n\n");
    EXPECT_FALSE(fs::exists(dir_ / "same.txt"));
  }
  // A trace on a terminal, a pipe or /dev/stdout overlaps nothing; a sheet beside the dump is no
  // dump name.
  const ChildRun beside = run({"--headless", "--keys", kItem6, "--dump", d, "--trace", "/dev/stdout", "--worksheet",
                               d + "/handout.pdf"});
  EXPECT_EQ(beside.status, 0) << beside.err;
  EXPECT_NE(beside.out.find("pause 0012 "), std::string::npos);
  fs::remove(out / "handout.pdf");
  EXPECT_EQ(ExpectOnlyCompleteFiles(out, "exit").size(), 12u);
}

// The live trace has every line of trace.txt, each "back" included.
TEST_F(DumpWriting, TheLiveTraceHasEveryLineOfTheDumpsTrace) {
  const fs::path out = dir_ / "out", live = dir_ / "live.txt";
  const ChildRun r = run(dumpArgs("6\\n0.5\\n  {pgup} {pgup}{pgup}{pgdn}        \\n\\n", out, {"--trace", live.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectOnlyCompleteFiles(out, "exit");
  std::vector<std::string> dumped;
  std::istringstream text(slurp(out / "trace.txt"));
  for (std::string line; std::getline(text, line);) dumped.push_back(line);
  ASSERT_EQ(std::count(dumped.begin(), dumped.end(), "back"), 3);
  EXPECT_EQ(LiveLines(live), dumped);
}

}  // namespace
}  // namespace orvelt::testing
