#pragma once
// The PC clock: seconds since midnight in ticks of 65536/1193182 s (about 18.2 a second).
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvelt {

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;
inline constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
inline constexpr std::int64_t kTimerHz = 1'193'182;  // the timer chip's input frequency
inline constexpr std::int64_t kTimerDivisor = 65'536;
inline constexpr double kTickSeconds = static_cast<double>(kTimerDivisor) / kTimerHz;

// Whole ticks since midnight at a time of day given in microseconds (any value: days wrap).
std::int64_t ticksAt(std::int64_t micros);
// The first microsecond of the day at which the tick count reaches `tick`.
std::int64_t microsOfTick(std::int64_t tick);
// The clock reading, in single precision, for a tick count.
float clockReading(std::int64_t tick);
// The clock reading at a time.
inline float clockAt(std::int64_t micros) { return clockReading(ticksAt(micros)); }
// The time at which the next tick after `micros` begins (days keep counting, no wrap).
std::int64_t nextTickAfter(std::int64_t micros);

// "HH:MM:SS" as microseconds since midnight; nothing if it is no time of day.
std::optional<std::int64_t> parseTimeOfDay(std::string_view text);

}  // namespace orvelt
