#pragma once
// What the two light-clock pair animations of this item share: the introduction screen, their own
// velocity prompt, the window of the clock strip, the counter rows and the once-a-frame steps.
#include <optional>
#include <span>
#include <string_view>

namespace orvelt {

// Both animations draw with scale = 100: clocks of 100 world units, light at 2 units a frame.
inline constexpr float kClockPairScale = 100;
inline constexpr float kLightStep = 2;
inline constexpr float kRayRadius = 1;
// Clock 2 starts again at the left once it reaches this many scales to the right.
inline constexpr float kWrapFactor = 2.535f;
// Every counter is printed through this picture.
inline constexpr std::string_view kCounterPicture = "##.#";

// Clears the screen; banner and credit line; the title lines in light cyan from row 7; two empty
// rows; then the paragraph in white, one line a row.
void ShowClockPairIntroduction(std::string_view banner, std::span<const std::string_view> titleLines,
                               std::span<const std::string_view> paragraph);

// CueAsk, then the prompt at `row`, column 1, reading the velocity. It is given when it lies from
// 0.02 to 0.98, both included; any other entry is the way out of the procedure.
std::optional<float> AskClockPairVelocity(std::string_view prompt, int row);

// After an accepted velocity: CueGo and the strip's window for scale = 100, on a cleared screen.
void PrepareClockStrip();

// The heading with beta in its numeric field (row 3) and the space hint (row 28).
void ShowClockPairHeading(std::string_view headingPicture, float beta, std::string_view spaceHint);

// A counter row: the label in light grey at column 15, then the value through "##.#" in `color`.
void PrintCounter(int row, std::string_view label, float value, int color);

// The busy pause between drawing a frame and polling the keys: a count from 1 to 100 and nothing
// else. It takes no measurable time and no wait ends in it; the frame's pace is its FrameDelay.
void BusyPause();

// The key read once a frame without waiting: true for the space bar; any other key is dropped.
bool SpaceBarPolled();

// The clock strip from clock 1's position to the right edge, cleared with clock 2's trail.
void ClearClockStrip();

// True while a ray's height lies on its clock, from 0 to scale inclusive.
bool OnClock(float height);

// The ratio of two counters as they are printed (to a tenth), 0 while the second shows nothing.
double CounterRatio(float time1, float time2);

// For the handout: how many frames one return of each ray takes (rays climbing `step1` and
// `step2` a frame up to `top` and back), and the ratio the counters tend to, frames2/frames1.
void PublishCounterLimit(float step1, float step2, float top);

}  // namespace orvelt
