#pragma once
// Runs a program as a child process in an environment of the test's own making, so that nothing
// of the caller's session (display, session bus, runtime folder, sound) reaches it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvelt::testing {

struct ChildRun {
  int status = -1;              // the exit status, -1 if a signal ended it
  bool stoppedByTest = false;   // still running at the deadline (or when told), so sent SIGTERM
  bool killedAfterStop = false; // still running a minute after that signal, so killed outright
  std::string out, err;
  double cpuSeconds = 0;
  long peakKiB = 0;             // the most memory it held at once (resident)
};

// More about how a child runs.
struct ChildSettings {
  // Checked every 20 ms while the child runs: once true, the child gets `stopSignal`.
  std::function<bool()> stopWhen;
  int stopSignal = SIGTERM;
  // The child starts with SIGINT ignored, as a shell's background job does.
  bool interruptIgnored = false;
  // Standard output into this file instead of being kept (/dev/full, say).
  std::optional<std::string> stdoutFile;
  // With stdoutFile: opened to append, as a shell's `>>` does.
  bool stdoutAppended = false;
  // A limit on the size of any file it writes (ulimit -f), with SIGXFSZ ignored, so that a write
  // past it fails with EFBIG.
  std::optional<long> fileSizeLimit;
  // Called with the child's pid as soon as it is started (to look at it in /proc, say).
  std::function<void(pid_t)> started;
  // With fileSizeLimit: SIGXFSZ left as a shell leaves it (its default action ends the process).
  bool fileSizeSignalKept = false;
};

// How long a child told to stop may take before it is killed: a guard against a hang only, far
// beyond what stopping takes (bench/stop-latency.sh measures that).
inline constexpr std::chrono::seconds kStopGrace{60};

// PATH, HOME and XDG_RUNTIME_DIR (fresh folders under `home`), and the sanitizers' settings of
// the test run, nothing else.
inline std::vector<std::string> CleanEnvironment(const std::filesystem::path& home) {
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                  "XDG_RUNTIME_DIR=" + (home / "run").string()};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  return env;
}

inline std::string ReadAll(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Runs program with args and env, stdin from /dev/null. With a deadline, a child still running
// then gets SIGTERM; without one, the test waits for it to end.
inline ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env,
                         std::optional<std::chrono::milliseconds> deadline = std::nullopt,
                         const ChildSettings& settings = {}) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ChildRun run;
  if (!out || !err) return run;
  const pid_t child = fork();
  if (child == 0) {
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    if (settings.stdoutFile) dup2(open(settings.stdoutFile->c_str(), O_WRONLY | (settings.stdoutAppended ? O_APPEND : 0)), 1);
    else dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    // The signal the test will send has its default action, whatever the test runner ignores.
    if (settings.stopWhen) signal(settings.stopSignal, SIG_DFL);
    if (settings.interruptIgnored) signal(SIGINT, SIG_IGN);
    if (settings.fileSizeLimit) {
      signal(SIGXFSZ, settings.fileSizeSignalKept ? SIG_DFL : SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(*settings.fileSizeLimit), static_cast<rlim_t>(*settings.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (settings.started) settings.started(child);
  int raw = 0;
  rusage usage{};
  if (deadline || settings.stopWhen) {
    // Looks without reaping, so that wait4 below still collects the child and its usage.
    const auto ended = [child] {
      siginfo_t info{};
      return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
    };
    const auto end = std::chrono::steady_clock::now() + deadline.value_or(std::chrono::hours(1));
    while (!ended() && std::chrono::steady_clock::now() < end && !(settings.stopWhen && settings.stopWhen()))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ended()) {
      run.stoppedByTest = true;
      kill(child, settings.stopWhen ? settings.stopSignal : SIGTERM);
      const auto grace = std::chrono::steady_clock::now() + kStopGrace;
      while (!ended() && std::chrono::steady_clock::now() < grace) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!ended()) {
        run.killedAfterStop = true;
        kill(child, SIGKILL);
      }
    }
  }
  wait4(child, &raw, 0, &usage);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                   usage.ru_stime.tv_usec / 1e6;
  run.peakKiB = usage.ru_maxrss;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

}  // namespace orvelt::testing
