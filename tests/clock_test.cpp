// The clock's ticks of 65536/1193182 s, the frame delay that follows them, and midnight.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace orvelt {
namespace {

TEST(Clock, AdvancesInTicksOfAboutOneEighteenthOfASecond) {
  EXPECT_NEAR(kTickSeconds, 1 / 18.2065, 1e-6);
  EXPECT_EQ(ticksAt(0), 0);
  EXPECT_EQ(ticksAt(54'924), 0);  // the first tick ends after 54925.4 microseconds
  EXPECT_EQ(ticksAt(54'926), 1);
  // Noon falls 786521.3 ticks into the day; the expected value is cast to float so that both sides
  // of the exact comparison round alike.
  EXPECT_EQ(clockAt(*parseTimeOfDay("12:00:00")), static_cast<float>(786'521 * kTickSeconds));
  EXPECT_EQ(ticksAt(kMicrosPerDay - 1), 1'573'042);  // the day's last tick
}

TEST(Clock, RestartsAtZeroAtMidnight) {
  EXPECT_EQ(ticksAt(kMicrosPerDay), 0);
  EXPECT_EQ(clockAt(kMicrosPerDay + 60 * kMicrosPerSecond), clockAt(60 * kMicrosPerSecond));
  // Midnight cuts the last tick short: at full length it would end about 17.8 ms into the next
  // day.
  EXPECT_EQ(nextTickAfter(kMicrosPerDay - 1), kMicrosPerDay);
}

TEST(Clock, ParsesTheTimeOfDay) {
  EXPECT_EQ(parseTimeOfDay("00:00:01"), kMicrosPerSecond);
  EXPECT_EQ(parseTimeOfDay("23:59:59"), kMicrosPerDay - kMicrosPerSecond);
  for (const char* bad : {"24:00:00", "12:60:00", "1:00:00", "12-00-00", "", "aa:bb:cc"})
    EXPECT_FALSE(parseTimeOfDay(bad)) << bad;
}

TEST(FrameDelay, EndsOnTheTickThatMakesTheDifferenceReachTheDelay) {
  struct Case {
    const char* start;
    float delay;
    int ticks;  // how many ticks the delay spans from a tick boundary
  };
  // At 1.0 s, 18 ticks make only 0.989 s, so the delay runs on to the 19th, at 1.044 s.
  const Case cases[] = {
      {"12:00:00", 0.01f, 1},
      {"12:00:00", 0.05f, 1},
      {"12:00:00", 0.1f, 2},
      {"12:00:00", 1.0f, 19},
      {"23:59:59", 0.01f, 1},
      {"00:00:00", 0.05f, 1},
  };
  for (const Case& c : cases) {
    // The + 1 moves to the next boundary, since a start inside a tick would reach its first step
    // early.
    const std::int64_t start = microsOfTick(ticksAt(*parseTimeOfDay(c.start)) + 1);  // on a boundary
    HeadlessBackend backend({}, start, nullptr);
    Platform p(backend);
    p.delay(c.delay);
    EXPECT_EQ(ticksAt(backend.now()) - ticksAt(start), c.ticks) << c.start << " " << c.delay;
    EXPECT_EQ(backend.totalFrames(), 1);
  }
}

TEST(FrameDelay, ADelaySpanningMidnightStillEndsAfterAboutItsLength) {
  // That last tick is only about 37.1 ms long, so 30 ms before midnight lies inside it.
  const std::int64_t start = kMicrosPerDay - 30'000;  // within the day's last tick
  HeadlessBackend backend({}, start, nullptr);
  Platform p(backend);
  p.delay(0.1f);
  EXPECT_GT(backend.now(), kMicrosPerDay);
  // The clock drops to 0 at midnight, so a plain difference from the start would turn negative and
  // never reach 0.1.
  EXPECT_LT(backend.now() - start, 200'000);
}

TEST(FrameDelay, FromTheMiddleOfATickTheFirstStepAlreadyCounts) {
  const std::int64_t start = microsOfTick(1000) + 40'000;
  HeadlessBackend backend({}, start, nullptr);
  Platform p(backend);
  // The clock still reads tick 1000 here, so the step about 14.9 ms later counts as a whole tick
  // of 54.9 ms.
  p.delay(0.01f);
  EXPECT_EQ(backend.now(), microsOfTick(1001));
}

}  // namespace
}  // namespace orvelt
