/*
 * Converts between microseconds and timer ticks in integer arithmetic, counting ticks from each
 * day's own midnight, and parses a time of day.
 */
#include "platform/clock.h"

namespace orvelt {

namespace {
std::int64_t dayStart(std::int64_t micros) {
  // Plain division rounds towards zero, so negative times are shifted first to round down: -1
  // falls in day -1, not day 0.
  const std::int64_t day = micros >= 0 ? micros / kMicrosPerDay : (micros - kMicrosPerDay + 1) / kMicrosPerDay;
  return day * kMicrosPerDay;
}
}  // namespace

std::int64_t ticksAt(std::int64_t micros) {
  const std::int64_t ofDay = micros - dayStart(micros);
  return ofDay * kTimerHz / (kTimerDivisor * kMicrosPerSecond);
}

std::int64_t microsOfTick(std::int64_t tick) {
  const std::int64_t scaled = tick * kTimerDivisor * kMicrosPerSecond;
  // Rounds up so that ticksAt gives this tick back: tick 1 begins at 54925.4, hence 54926, while
  // ticksAt(54925) is still 0.
  return (scaled + kTimerHz - 1) / kTimerHz;
}

float clockReading(std::int64_t tick) { return static_cast<float>(static_cast<double>(tick) * kTickSeconds); }

std::int64_t nextTickAfter(std::int64_t micros) {
  const std::int64_t start = dayStart(micros);
  // Days need not hold whole ticks, so the result is capped at the next midnight.
  const std::int64_t next = start + microsOfTick(ticksAt(micros) + 1);
  // The day's last tick runs until midnight, where the count starts again at 0.
  return next < start + kMicrosPerDay ? next : start + kMicrosPerDay;
}

std::optional<std::int64_t> parseTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  int parts[3] = {};
  for (int k = 0; k < 3; ++k) {
    const char a = text[3 * k], b = text[3 * k + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    parts[k] = (a - '0') * 10 + (b - '0');
  }
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return ((parts[0] * 60LL + parts[1]) * 60 + parts[2]) * kMicrosPerSecond;
}

}  // namespace orvelt
