#pragma once
// What the space-time diagrams of items 5 and 8 share: the axis labels, the frame delays and the
// axes of the rest frame and of the frame moving with velocity beta, in the standard window.
#include <string_view>

namespace orvelt {

// Axis labels; the same in both editions.
inline constexpr std::string_view kTimeLabel = "ct";
inline constexpr std::string_view kSpaceLabel = "x";
inline constexpr std::string_view kMovingTimeLabel = "ct'";
inline constexpr std::string_view kMovingSpaceLabel = "x'";

// Where the upright axes are labelled: the time axis at the top, the space axis at the right.
inline constexpr int kTimeLabelRow = 1;
inline constexpr int kTimeLabelColumn = 37;
inline constexpr int kSpaceLabelColumn = 76;

// The pause after every animation frame; the slow one paces the sweeps and the turning.
inline constexpr float kFrameDelay = 0.01f;
inline constexpr float kSlowFrameDelay = 0.05f;

// The upright axes across the whole window: x from -1.3*scale to 1.3*scale, ct from -scale to scale.
void DrawUprightAxes(float scale, int color);

// The axes of a frame moving with `velocity` in the picture: its space axis (ct = velocity*x)
// across the window and its time axis (x = velocity*ct) from the bottom edge to the top edge.
// The velocity is a double so that a slope computed on the way (beta - tilt) stays unrounded.
void DrawMovingAxes(double velocity, float scale, int color);

}  // namespace orvelt
