#include "shell/moving_frame.h"

#include <algorithm>

#include "shell/services.h"

namespace orvelt {

void SetStandardWindow(double scale) {
  const double s = scale;
  screen().setWindow(static_cast<float>(-StandardHalfWidth(s)), static_cast<float>(-s),
                     static_cast<float>(StandardHalfWidth(s)), static_cast<float>(s));
}

void PrintRestAxisLabels(int color) {
  PrintAt(kTimeLabelRow, kTimeLabelColumn, kTimeLabel, color);
  PrintAt(kRestSpaceLabelRow, kSpaceLabelColumn, kSpaceLabel);
}

void DrawRestSpaceAxis(double scale, int color) {
  const double w = StandardHalfWidth(scale);
  screen().line(static_cast<float>(-w), 0, static_cast<float>(w), 0, color);
}

void DrawRestTimeAxis(double scale, int color) {
  screen().line(0, static_cast<float>(-scale), 0, static_cast<float>(scale), color);
}

void DrawRestAxes(double scale, int color) {
  DrawRestSpaceAxis(scale, color);
  DrawRestTimeAxis(scale, color);
}

void DrawMovingSpaceAxis(double velocity, double scale, int color) {
  // The ends' heights multiply in this order: for a single-precision velocity every order gives the
  // same pixels (each product before the last is exact), and a slope computed in double (item 8's
  // turning axes) keeps the pixels it always had.
  const double w = StandardHalfWidth(scale), b = velocity;
  screen().line(static_cast<float>(-w), static_cast<float>(-w * b), static_cast<float>(w),
                static_cast<float>(kStandardWidthFactor * b * scale), color);
}

void DrawMovingTimeAxis(double velocity, double scale, int color) {
  const double s = scale, b = velocity;
  screen().line(static_cast<float>(-s * b), static_cast<float>(-s), static_cast<float>(s * b),
                static_cast<float>(s), color);
}

void DrawMovingAxes(double velocity, double scale, int color) {
  DrawMovingSpaceAxis(velocity, scale, color);
  DrawMovingTimeAxis(velocity, scale, color);
}

AxisLabelPlace PlaceMovingAxisLabels(float v) {
  // Evaluated in double from the stored single: for v = 0.3 the row value lies just below 9.5.
  const double velocity = v;
  AxisLabelPlace place{};
  place.timeLabelColumn = RoundHalfEven(37 + 28 * velocity);
  int row = RoundHalfEven(14 - 15 * velocity);
  if (v < 0) row += 2;
  place.spaceLabelRow = static_cast<std::int16_t>(std::clamp(row, 1, 28));
  return place;
}

void PrintMovingFrameLabels(float v, std::string_view timeLabel, std::string_view spaceLabel, int color) {
  const AxisLabelPlace place = PlaceMovingAxisLabels(v);
  screen().setTextColor(color);
  PrintAt(2, place.timeLabelColumn, timeLabel);
  PrintAt(place.spaceLabelRow, kSpaceLabelColumn, spaceLabel);
}

}  // namespace orvelt
