#include "demos/dilatation/clock_pair_screen.h"

#include <cstdlib>
#include <string>

#include "platform/colors.h"
#include "platform/picture_format.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/shell_texts.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kLabelColumn = 15;
constexpr int kLabelColor = kLightGrey;

// The clocks stand in the strip 0 <= y <= scale; the window shows a little left of clock 1,
// half a scale below and above the strip, and reaches the wrap limit at the right (in parts of
// the standard window's half-width).
void SetClockStripWindow() {
  const double s = kClockPairScale;
  const double w = StandardHalfWidth(s);
  screen().setWindow(static_cast<float>(-w * 0.05f), static_cast<float>(-s * 0.5f), static_cast<float>(w * 1.95f),
                     static_cast<float>(s * 1.5f));
}

}  // namespace

void ShowClockPairIntroduction(std::string_view banner, std::span<const std::string_view> titleLines,
                               std::span<const std::string_view> paragraph) {
  PublishScreen("clock pair introduction");  // before the clear: an animation left keeps its last picture
  screen().clear();
  PrintAt(3, 15, banner, kLightCyan);
  PrintAt(5, 15, kCreditLine, kYellow);
  screen().locate(7, 15);
  screen().setTextColor(kLightCyan);
  for (std::string_view line : titleLines) screen().print(line, true);
  screen().newLine();
  screen().newLine();
  screen().setTextColor(kWhite);
  for (std::string_view line : paragraph) screen().print(line, true);
}

std::optional<float> AskClockPairVelocity(std::string_view prompt, int row) {
  screen().setTextColor(kLightCyan);
  PlayCue(CueAsk);
  screen().locate(row, 1);
  const float beta = platform().inputNumber(prompt);
  if (beta > kClockPairFastest || beta < kClockPairSlowest) {
    // 0 is the way out; anything else out of range was meant as a velocity.
    if (beta != 0) PublishRefused("beta", beta);
    return std::nullopt;
  }
  return beta;
}

void PrepareClockStrip() {
  PlayCue(CueGo);
  screen().clear();
  SetClockStripWindow();
  screen().clear();
}

void ShowClockPairHeading(std::string_view headingPicture, float beta, std::string_view spaceHint) {
  screen().locate(3, 15);
  screen().setTextColor(kLightCyan);
  screen().printUsing(headingPicture, beta);
  PrintAt(28, 1, spaceHint, kCyan);
}

void PrintCounter(int row, std::string_view label, float value, int color) {
  screen().locate(row, kLabelColumn);
  screen().setTextColor(kLabelColor);
  screen().print(label, false);
  screen().setTextColor(color);
  screen().printUsing(kCounterPicture, value);
}

void BusyPause() {
  for (int count = 1; count <= 100; ++count) {
  }
}

bool SpaceBarPolled() { return platform().readKey() == " "; }

void ClearClockStrip() {
  const double s = kClockPairScale;
  screen().filledBox(static_cast<float>(-0.065f * s), 0, static_cast<float>(kWrapFactor * s),
                     static_cast<float>(s), kErase);
}

bool OnClock(float height) { return height >= 0 && height <= kClockPairScale; }

namespace {

// A counter as the screen prints it, to a tenth (a number too wide for its picture keeps its digits
// after the picture's overflow mark).
double PrintedCounter(float time) {
  const std::string shown = formatPicture(kCounterPicture, time);
  const std::size_t digits = shown.find_first_of("-0123456789.");
  return digits == std::string::npos ? time : std::strtod(shown.c_str() + digits, nullptr);
}

}  // namespace

double CounterRatio(float time1, float time2) {
  const double shown1 = PrintedCounter(time1), shown2 = PrintedCounter(time2);
  return shown2 > 0 ? shown1 / shown2 : 0.0;
}

namespace {

// The frames of one return as the animation counts them: up until the ray passes the top, then
// down from the top until it passes the bottom, in single-precision steps.
int FramesOfReturn(float step, float top) {
  int frames = 0;
  for (float y = 0; y <= top; y += step) ++frames;
  for (float y = top; y >= 0; y -= step) ++frames;
  return frames;
}

}  // namespace

void PublishCounterLimit(float step1, float step2, float top) {
  const int frames1 = FramesOfReturn(step1, top), frames2 = FramesOfReturn(step2, top);
  PublishValue("frames of return 1", frames1);
  PublishValue("frames of return 2", frames2);
  PublishValue("counter limit", static_cast<double>(frames2) / frames1);
}

}  // namespace orvelt
