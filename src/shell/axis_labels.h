#pragma once
// Where the labels of a moving frame's axes go in the standard window, for a frame moving with
// velocity v: its time axis (x = v*ct) is labelled on row 2, its space axis (ct = v*x) in column 76.
#include <cstdint>
#include <string_view>

namespace orvelt {

struct AxisLabelPlace {
  std::int16_t timeLabelColumn;  // 37 + 28*v, to the nearest column (a half to even)
  std::int16_t spaceLabelRow;    // 14 - 15*v the same way, +2 when v < 0, kept within 1 to 28
};

AxisLabelPlace PlaceMovingAxisLabels(float v);

// Prints the time-axis label at row 2 and then the space-axis label at column 76, in `color`.
void PrintMovingFrameLabels(float v, std::string_view timeLabel, std::string_view spaceLabel, int color);

}  // namespace orvelt
