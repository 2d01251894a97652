/*
 * StartJourney turns a velocity and scale into the figures and window that both standpoints draw
 * with, so it comes before anything that takes a journey. One routine prints the title and also
 * erases it, and the marks follow whatever travellerX holds at the moment.
 */
#include "demos/twins/twin_journey.h"

#include <cmath>

#include "shell/moving_frame.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

constexpr int kTitleRow = 15;

// The title, an empty row and the standpoint, from the title row down.
void PrintTitleLines(std::string_view standpoint, int titleColor, int standpointColor) {
  screen().locateRow(kTitleRow);
  screen().setTextColor(titleColor);
  screen().print(catalogue().twins.title);
  screen().print("");
  screen().setTextColor(standpointColor);
  screen().print(standpoint);
}

}  // namespace

void PublishJourneyScreen(std::string_view name, const TwinJourney& journey, double beta) {
  PublishScreen(name);
  // Needs beta strictly between -1 and 1; 0.6 gives 1.25.
  const double gamma = 1 / std::sqrt(1 - beta * beta);
  PublishValue("gamma", gamma);
  PublishDrawnLength("turn time", journey.turnCt, DrawnAlong::Ct);
  PublishDrawnLength("turn x", journey.turnX, DrawnAlong::X);
  PublishValue("home age", 2.0 * journey.turnCt);
  // With turnCt 45 and gamma 1.25 the ages are 90 and 72.
  PublishValue("traveller age", 2.0 * journey.turnCt / gamma);
}

TwinJourney StartJourney(const VelocityFrame& frame) {
  const double scale = frame.scale;
  TwinJourney journey;
  journey.beta = frame.beta;
  journey.scale = frame.scale;
  // Two legs of 0.45 end at 0.9 of the scale, below the window's top at 1.1.
  journey.turnCt = static_cast<float>(0.45f * scale);
  journey.turnX = journey.turnCt * journey.beta;
  // Room above for the whole journey, below for the space line; the corners come top-left first.
  screen().setWindow(static_cast<float>(-StandardHalfWidth(scale)), static_cast<float>(1.1f * scale),
                     static_cast<float>(StandardHalfWidth(scale)), static_cast<float>(-0.3f * scale));
  journey.baselineY = static_cast<float>(-0.15f * scale);
  return journey;
}

void PrintStandpointTitle(std::string_view standpoint, int titleColor, int standpointColor) {
  screen().clear();
  PrintTitleLines(standpoint, titleColor, standpointColor);
}

// The standpoint must be the text printed before, or parts of the old line stay visible.
void EraseStandpointTitle(std::string_view standpoint) {
  PrintTitleLines(standpoint, twin_colors::kErase, twin_colors::kErase);
}

// Erase before travellerX changes, because the old position is not kept.
void DrawTravellerMark(const TwinJourney& journey, int color) {
  screen().circle(journey.travellerX, journey.baselineY, kMarkRadius, color);
}

void DrawTwinMarks(const TwinJourney& journey) {
  screen().circle(0, journey.baselineY, kMarkRadius, twin_colors::kLightCyan);
  // Drawn last, so it lies on top when both twins are at the origin.
  DrawTravellerMark(journey, twin_colors::kLightGreen);
}

}  // namespace orvelt
