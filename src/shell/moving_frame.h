#pragma once
// The rest frame and the frame moving with velocity v, as the space-time diagrams of items 5, 6,
// 8 and 9 draw them in the standard window: the window's edges, the axes of both frames, their
// labels and where the moving frame's labels go.
#include <cstdint>
#include <string_view>

namespace orvelt {

// The standard window: x from -1.3*scale to 1.3*scale, ct from -scale to scale, with the scale
// that the velocity dialog gives.
inline constexpr float kStandardScale = 150;
inline constexpr float kStandardWidthFactor = 1.3f;
void SetStandardWindow(double scale);
// Half the standard window's width, 1.3*scale, in double: each caller rounds it where it stores it.
inline double StandardHalfWidth(double scale) { return kStandardWidthFactor * scale; }

// The axis labels, the same in both editions.
inline constexpr std::string_view kTimeLabel = "ct";
inline constexpr std::string_view kSpaceLabel = "x";
inline constexpr std::string_view kMovingTimeLabel = "ct'";
inline constexpr std::string_view kMovingSpaceLabel = "x'";
// The upright time axis is labelled at the top, the upright space axis at the right (each item
// chooses the row).
inline constexpr int kTimeLabelRow = 1;
inline constexpr int kTimeLabelColumn = 37;
inline constexpr int kSpaceLabelColumn = 76;
// In the standard window the rest frame's space axis is labelled on the row just below it.
inline constexpr int kRestSpaceLabelRow = 17;
// The rest frame's labels in `color`: the time axis's at the top, the space axis's below the axis.
void PrintRestAxisLabels(int color);

// The small circle that marks a present position or an event in the diagrams.
inline constexpr float kMarkRadius = 1;

// The rest frame's space axis (ct = 0) across the whole window, and its time axis (x = 0) from
// the bottom edge to the top edge.
void DrawRestSpaceAxis(double scale, int color);
void DrawRestTimeAxis(double scale, int color);
// Both, the space axis first.
void DrawRestAxes(double scale, int color);

// The axes of the frame moving with `velocity`: its space axis (ct = velocity*x) across the window
// and its time axis (x = velocity*ct) from the bottom edge to the top edge. The velocity is a
// double so that a slope computed on the way (beta - tilt in item 8) stays unrounded.
void DrawMovingSpaceAxis(double velocity, double scale, int color);
void DrawMovingTimeAxis(double velocity, double scale, int color);
// Both, the space axis first.
void DrawMovingAxes(double velocity, double scale, int color);

// Where the labels of a moving frame's axes go, for a frame moving with velocity v: its time axis
// is labelled on row 2, its space axis in column 76.
struct AxisLabelPlace {
  std::int16_t timeLabelColumn;  // 37 + 28*v, to the nearest column (a half to even)
  std::int16_t spaceLabelRow;    // 14 - 15*v the same way, +2 when v < 0, kept within 1 to 28
};

AxisLabelPlace PlaceMovingAxisLabels(float v);

// Prints the time-axis label at row 2 and then the space-axis label at column 76, in `color`.
void PrintMovingFrameLabels(float v, std::string_view timeLabel, std::string_view spaceLabel, int color);

}  // namespace orvelt
