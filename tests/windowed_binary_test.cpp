// The windowed program on SDL's dummy video and audio drivers: it starts, waits at the menu
// sleeping, and a SIGTERM ends it at once with status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace orvelt::testing {
namespace {

TEST(WindowedProgram, WaitsAtTheMenuWithoutSpinningAndEndsOnSigterm) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(ORVELTEN_PATH, ORVELTEN_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // start-up, then the menu prompt
  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec / 1e6;
  EXPECT_LT(cpu, 0.5) << "seconds of CPU in 1.5 s of waiting";
}

}  // namespace
}  // namespace orvelt::testing
