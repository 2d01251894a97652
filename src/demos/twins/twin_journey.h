#pragma once
// What the two standpoints of the twin paradox share: the journey's figures, the window they are
// drawn in, the title screen and the marks on the space line.
#include <string_view>

#include "platform/colors.h"
#include "shell/velocity_frame.h"

namespace orvelt {

// The journey as the stay-at-home twin describes it; the traveller's position changes as the
// legs run, and what one standpoint leaves behind the other starts from.
struct TwinJourney {
  float beta = 0;        // the traveller's velocity on the way out
  float scale = 0;       // of the window the journey is drawn in
  float baselineY = 0;   // the space line under the diagram
  float turnCt = 0;      // time of the turn; each leg lasts this long
  float turnX = 0;       // position of the turn
  float travellerX = 0;  // the traveller's position at the present moment
};

namespace twin_colors = palette;

// The journey's figures for the frame's velocity and scale, its window and the space line's level.
TwinJourney StartJourney(const VelocityFrame& frame);

// The title screen on a cleared screen: the title, an empty row, then the standpoint.
void PrintStandpointTitle(std::string_view standpoint, int titleColor, int standpointColor);
// The same three lines printed again in colour 0.
void EraseStandpointTitle(std::string_view standpoint);

// The traveller's mark at its present position, in `color` (0 erases it).
void DrawTravellerMark(const TwinJourney& journey, int color);
// Both marks on the space line: the stay-at-home twin at the origin, then the traveller.
void DrawTwinMarks(const TwinJourney& journey);

// The condition of a loop that steps a single-precision value towards `end`: true while the
// value has not passed it, in whichever direction the step goes.
inline bool NotPast(float value, float end, float step) { return step > 0 ? !(value > end) : !(value < end); }

// Tells the handout that screen `name` of the journey is shown, with the journey's figures.
void PublishJourneyScreen(std::string_view name, const TwinJourney& journey, double beta);

// The echo layer at each arrival: the flashes both twins send at equal intervals of their own
// time, drawn as light to the other twin, and what each counts.
void DrawTwinFlashes(const TwinJourney& journey);

// The two halves of the demonstration, in the order they run.
void StayAtHomeStandpoint(TwinJourney& journey);
void TravellerStandpoint(TwinJourney& journey);

}  // namespace orvelt
