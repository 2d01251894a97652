// The journey in the traveller's frames: at rest, outbound, returning, at rest again. Each change
// of frame swings the traveller's axes about the event where it happens; the swing at the turn
// sweeps the line of simultaneity over a stretch of the stay-at-home twin's time.
#include "demos/twins/twin_journey.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

using namespace twin_colors;

constexpr int kCaptionColor = kLightGreen;
constexpr int kFrameColor = kGreen;         // the traveller's axes and lines of simultaneity
constexpr int kTravellerColor = kLightGreen;
constexpr int kHomeColor = kCyan;
constexpr int kSkippedColor = kLightMagenta;
constexpr int kXAxisColor = kDarkGrey;
constexpr int kSpaceLineColor = kGreen;
constexpr int kSwingSteps = 20;  // swings step by beta/20; the turn, from +beta to -beta, takes 40

// The traveller's present line of simultaneity, given by its heights at x = -scale and x = scale.
struct Present {
  float simLeftY = 0;
  float simRightY = 0;
};

void DrawPresent(const TwinJourney& journey, const Present& present, int color) {
  const float scale = journey.scale;
  screen().line(-scale, present.simLeftY, scale, present.simRightY, color);
}

// The x axis and the space line, which the erased lines of simultaneity cut.
void DrawGroundLines(const TwinJourney& journey) {
  const float scale = journey.scale;
  const float baselineY = journey.baselineY;
  screen().line(-scale, 0, scale, 0, kXAxisColor);
  screen().line(-scale, baselineY, scale, baselineY, kSpaceLineColor);
}

// The axes of a frame through the origin, tilted by tiltOffset (the frame's velocity times scale).
void DrawDepartureAxes(const TwinJourney& journey, float tiltOffset, int color) {
  const float scale = journey.scale;
  screen().line(-scale, -tiltOffset, scale, tiltOffset, color);
  screen().line(0, 0, tiltOffset, scale, color);
}

// Axes of a frame through the arrival event (0, arrivalCt), tilted by tiltOffset.
void DrawArrivalAxes(const TwinJourney& journey, float arrivalCt, float tiltOffset, int color) {
  const double scale = journey.scale;
  screen().line(static_cast<float>(-scale), static_cast<float>(arrivalCt - double(tiltOffset)),
                static_cast<float>(scale), static_cast<float>(arrivalCt + double(tiltOffset)), color);
  screen().line(0, arrivalCt, tiltOffset, static_cast<float>(arrivalCt + scale), color);
}

// From standstill to the outbound velocity: the axes swing about the origin.
void SwingAtDeparture(const TwinJourney& journey) {
  const float beta = journey.beta;
  const float scale = journey.scale;
  const float step = beta / kSwingSteps;
  float tiltOffset = 0;
  for (float frameVelocity = 0; NotPast(frameVelocity, beta, step); frameVelocity += step) {
    DrawDepartureAxes(journey, tiltOffset, kErase);
    tiltOffset = frameVelocity * scale;
    DrawDepartureAxes(journey, tiltOffset, kFrameColor);
    FrameDelay(kFrameDelay);
  }
  // The running value may stop a step short: one more frame puts the axes at beta exactly.
  DrawDepartureAxes(journey, tiltOffset, kErase);
  tiltOffset = beta * scale;
  DrawDepartureAxes(journey, tiltOffset, kFrameColor);
  FrameDelay(kFrameDelay);
}

// The outbound leg, ending with the stay-at-home time that the traveller's present has reached.
float RunOutboundLeg(TwinJourney& journey, Present& present) {
  const double beta = journey.beta;
  const double scale = journey.scale;
  present = {static_cast<float>(-beta * scale), static_cast<float>(beta * scale)};  // the outbound space axis
  float homeNowCt = 0;
  for (float ctNow = 0; !(ctNow > journey.turnCt); ctNow += 1) {
    DrawPresent(journey, present, kErase);
    screen().line(0, 0, 2 * journey.turnX, 2 * journey.turnCt, kFrameColor);  // the outbound time axis
    DrawTravellerMark(journey, kErase);
    DrawGroundLines(journey);
    journey.travellerX = static_cast<float>(ctNow * beta);
    homeNowCt = static_cast<float>((1 - beta * beta) * ctNow);
    present = {static_cast<float>(homeNowCt - beta * scale), static_cast<float>(homeNowCt + beta * scale)};
    DrawPresent(journey, present, kFrameColor);
    screen().line(0, 0, journey.travellerX, ctNow, kTravellerColor);
    screen().line(0, 0, 0, homeNowCt, kHomeColor);
    DrawTwinMarks(journey);
    FrameDelay(kFrameDelay);
  }
  return homeNowCt;
}

// From +beta to -beta about the turn event: the line of simultaneity through the turn sweeps up
// the stay-at-home world line from homeNowCt, and the stretch it passes is drawn in magenta.
void SwingAtTurn(const TwinJourney& journey, Present& present, float homeNowCt) {
  const float beta = journey.beta;
  const double b = beta;
  const double scale = journey.scale;
  const float turnCt = journey.turnCt;
  const float turnX = journey.turnX;
  const float step = -beta / kSwingSteps;
  float axisTopX = static_cast<float>(b * scale);  // the outbound time axis at ct = scale
  float turnHomeCt = 0;
  const auto eraseFrame = [&] {
    DrawPresent(journey, present, kErase);
    screen().line(turnX, turnCt, axisTopX, static_cast<float>(scale), kErase);
  };
  const auto drawFrame = [&] {
    DrawPresent(journey, present, kFrameColor);
    screen().line(turnX, turnCt, axisTopX, static_cast<float>(scale), kFrameColor);
    screen().line(0, homeNowCt, 0, turnHomeCt, kSkippedColor);
  };
  const auto drawOutboundWorldLine = [&] { screen().line(0, 0, turnX, turnCt, kTravellerColor); };

  for (float frameVelocity = beta; NotPast(frameVelocity, -beta, step); frameVelocity += step) {
    const double u = frameVelocity;
    eraseFrame();
    turnHomeCt = static_cast<float>((1 - u * b) * turnCt);
    present = {static_cast<float>(turnHomeCt - u * scale), static_cast<float>(turnHomeCt + u * scale)};
    axisTopX = static_cast<float>((scale - turnCt) * u + turnX);
    drawFrame();
    drawOutboundWorldLine();
    FrameDelay(kSlowFrameDelay);
  }
  // The extra frame at -beta exactly.
  drawOutboundWorldLine();
  eraseFrame();
  turnHomeCt = static_cast<float>((b * b + 1) * turnCt);
  present = {static_cast<float>(b * scale + turnHomeCt), static_cast<float>(turnHomeCt - b * scale)};
  axisTopX = static_cast<float>(turnX - (scale - turnCt) * b);
  drawFrame();
  FrameDelay(kSlowFrameDelay);
}

// The return leg and the arrival event; the stay-at-home world line resumes at homeResumeCt.
void RunReturnLeg(TwinJourney& journey, Present& present, float homeResumeCt) {
  const double beta = journey.beta;
  const double scale = journey.scale;
  const float turnCt = journey.turnCt;
  float homeNowCt = 0;
  for (float ctNow = turnCt; !(ctNow > 2 * turnCt); ctNow += 1) {
    DrawPresent(journey, present, kErase);
    DrawTravellerMark(journey, kErase);
    DrawGroundLines(journey);
    journey.travellerX = static_cast<float>(2 * beta * turnCt - ctNow * beta);
    homeNowCt = static_cast<float>((1 - beta * beta) * ctNow + 2 * beta * beta * turnCt);
    present = {static_cast<float>(beta * scale + homeNowCt), static_cast<float>(homeNowCt - beta * scale)};
    DrawPresent(journey, present, kFrameColor);
    screen().line(journey.turnX, turnCt, journey.travellerX, ctNow, kTravellerColor);
    screen().line(0, homeResumeCt, 0, homeNowCt, kHomeColor);
    DrawTwinMarks(journey);
    FrameDelay(kFrameDelay);
  }
  // The arrival event itself, drawn without a pause of its own.
  DrawPresent(journey, present, kErase);
  homeNowCt = 2 * turnCt;
  present = {static_cast<float>(beta * scale + homeNowCt), static_cast<float>(homeNowCt - beta * scale)};
  DrawPresent(journey, present, kFrameColor);
  screen().line(journey.turnX, turnCt, 0, 2 * turnCt, kTravellerColor);
  screen().line(0, homeResumeCt, 0, 2 * turnCt, kHomeColor);
}

// From the return velocity to standstill: the axes swing about the arrival event.
void SwingAtArrival(const TwinJourney& journey, float homeResumeCt) {
  const float beta = journey.beta;
  const float scale = journey.scale;
  const float arrivalCt = 2 * journey.turnCt;
  const float step = beta / kSwingSteps;
  const auto drawWorldLines = [&] {
    screen().line(journey.turnX, journey.turnCt, 0, arrivalCt, kTravellerColor);
    screen().line(0, homeResumeCt, 0, arrivalCt, kHomeColor);
  };
  float tiltOffset = static_cast<float>(-double(beta) * scale);  // the return frame's present
  for (float frameVelocity = -beta; NotPast(frameVelocity, 0, step); frameVelocity += step) {
    DrawArrivalAxes(journey, arrivalCt, tiltOffset, kErase);
    tiltOffset = frameVelocity * scale;
    DrawArrivalAxes(journey, arrivalCt, tiltOffset, kFrameColor);
    drawWorldLines();
    FrameDelay(kFrameDelay);
  }
  // At standstill exactly; the closing caption follows without a pause.
  DrawArrivalAxes(journey, arrivalCt, tiltOffset, kErase);
  tiltOffset = 0;
  DrawArrivalAxes(journey, arrivalCt, tiltOffset, kFrameColor);
  drawWorldLines();
}

}  // namespace

void TravellerStandpoint(TwinJourney& journey) {
  const TwinTexts& texts = catalogue().twins;
  const double beta = journey.beta;

  PrintStandpointTitle(texts.travellerStandpoint, kCyan, kLightGreen);
  PlayCue(CueGo);
  PublishJourneyScreen("twins traveller title", journey, beta);
  WaitForSpace();
  EraseStandpointTitle(texts.travellerStandpoint);

  ShowCaption(texts.departure, kCaptionColor);
  PublishJourneyScreen("twins departure", journey, beta);
  WaitForSpace();
  SwingAtDeparture(journey);

  ShowCaption(texts.travellerGoingAway, kCaptionColor);
  PublishJourneyScreen("twins traveller going away", journey, beta);
  WaitForSpace();
  Present present;
  const float homeNowCt = RunOutboundLeg(journey, present);
  // What the turn will skip, added to where the outbound present left the stay-at-home twin.
  const float homeResumeCt = static_cast<float>(2 * beta * beta * journey.turnCt + homeNowCt);

  ShowCaption(texts.turningAbout, kCaptionColor);
  PublishJourneyScreen("twins turning about", journey, beta);
  WaitForSpace();
  SwingAtTurn(journey, present, homeNowCt);

  ShowCaption(texts.travellerComingBack, kCaptionColor);
  PublishJourneyScreen("twins traveller coming back", journey, beta);
  WaitForSpace();
  RunReturnLeg(journey, present, homeResumeCt);

  ShowCaption(texts.arrival, kCaptionColor);
  PublishJourneyScreen("twins arrival", journey, beta);
  WaitForSpace(EchoLayer<DrawTwinFlashes>(journey));
  SwingAtArrival(journey, homeResumeCt);

  ShowCaption(texts.lostHomeTime, kSkippedColor);
  PublishJourneyScreen("twins lost home time", journey, beta);
  // The magenta stretch runs from where the outbound present left the stay-at-home twin up to
  // where the line of simultaneity through the turn ends its swing.
  PublishValue("home at turn", homeNowCt);
  PublishDrawnLength("drawn stretch", static_cast<float>((beta * beta + 1) * journey.turnCt) - static_cast<double>(homeNowCt),
                     DrawnAlong::Ct);
  PublishValue("textbook stretch", 2 * beta * beta * journey.turnCt);
  WaitForSpace();
}

}  // namespace orvelt
