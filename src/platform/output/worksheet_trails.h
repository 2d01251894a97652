#pragma once
// A light pulse that leaves a point behind at every frame draws its path as a trail of points: on
// paper that trail is printed as the line it traces, so that it takes light's dashes like any
// other light line instead of printing as a row of dots.
#include <vector>

#include "platform/drawing_record.h"

namespace orvelt {

// The largest step, in pixels, between two points of one trail: a light pulse moves less than
// this in a frame; a point farther from every trail begins one of its own.
inline constexpr float kMostTrailStep = 12;

// `steps` with each trail of points in one of `item`'s light inks drawn as lines from point to
// point (each line where its later point was drawn); a point alone stays a point. No trail runs on
// across paper laid over the picture (an erasing filled box) after it. Each new point
// goes on with the trail whose next point it most likely is: the one its last two points aim at,
// or, for a trail of one point, the nearest.
std::vector<DrawStep> joinLightTrails(int item, const std::vector<DrawStep>& steps);

}  // namespace orvelt
