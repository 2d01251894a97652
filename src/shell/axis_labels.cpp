#include "shell/axis_labels.h"

#include <algorithm>

#include "shell/services.h"

namespace orvelt {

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
  PrintAt(place.spaceLabelRow, 76, spaceLabel);
}

}  // namespace orvelt
