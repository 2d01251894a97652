// The journey in the stay-at-home twin's frame: one inertial frame, horizontal lines of
// simultaneity, and the traveller's world line bending at the turn.
#include "demos/twins/twin_journey.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

using namespace twin_colors;

constexpr int kCaptionColor = kLightGreen;

// The stay-at-home twin's present: the horizontal line at `ct`.
void DrawHomePresent(const TwinJourney& journey, float ct, int color) {
  const float scale = journey.scale;
  screen().line(-scale, ct, scale, ct, color);
}

// The traveller's world line up to the present: straight from the origin on the way out; on the
// way back from the turn, and from the origin up to the turn again, because the erased lines of
// simultaneity cut it just below the turn and its last half unit there was never drawn.
void DrawTravellerWorldLine(const TwinJourney& journey, float ctNow, bool pastTurn) {
  if (!pastTurn) {
    screen().line(0, 0, journey.travellerX, ctNow, kGreen);
    return;
  }
  screen().line(journey.turnX, journey.turnCt, journey.travellerX, ctNow, kGreen);
  screen().line(0, 0, journey.turnX, journey.turnCt, kGreen);
}

// One frame of a leg, with the traveller where `travellerXAt` puts it at `ctNow`.
template <typename Position>
void DrawHomeFrame(TwinJourney& journey, float ctNow, bool pastTurn, Position travellerXAt) {
  const float scale = journey.scale;
  const float baselineY = journey.baselineY;
  DrawHomePresent(journey, ctNow - 1, kErase);
  DrawTravellerMark(journey, kErase);
  screen().line(-scale, 0, scale, 0, kLightGrey);
  screen().line(-scale, baselineY, scale, baselineY, kCyan);
  journey.travellerX = travellerXAt(ctNow);
  DrawHomePresent(journey, ctNow, kCyan);
  DrawTravellerWorldLine(journey, ctNow, pastTurn);
  screen().line(0, 0, 0, ctNow, kLightCyan);
  DrawTwinMarks(journey);
  FrameDelay(kFrameDelay);
}

}  // namespace

void StayAtHomeStandpoint(TwinJourney& journey) {
  const TwinTexts& texts = catalogue().twins;
  const float beta = journey.beta;
  const float turnCt = journey.turnCt;

  PrintStandpointTitle(texts.homeStandpoint, kGreen, kLightCyan);
  PublishJourneyScreen("twins home title", journey, beta);
  WaitForSpace();
  EraseStandpointTitle(texts.homeStandpoint);

  ShowCaption(texts.homeGoingAway, kCaptionColor);
  PublishJourneyScreen("twins home going away", journey, beta);
  WaitForSpace();
  screen().line(0, 0, 0, journey.scale, kDarkGrey);  // the stay-at-home twin's whole time axis

  float lastCt = 0;
  for (float ctNow = 0; !(ctNow > turnCt); ctNow += 1) {
    DrawHomeFrame(journey, ctNow, false, [beta](float ct) { return ct * beta; });
    lastCt = ctNow;
  }

  ShowCaption(texts.homeComingBack, kCaptionColor);
  PublishJourneyScreen("twins home coming back", journey, beta);
  WaitForSpace();
  DrawHomePresent(journey, lastCt, kErase);

  // Back from the turn; the first frame erases a level that holds no line of simultaneity.
  for (float ctNow = turnCt; !(ctNow > 2 * turnCt); ctNow += 1) {
    DrawHomeFrame(journey, ctNow, true, [beta, turnCt](float ct) {
      return static_cast<float>((2.0 * turnCt - ct) * beta);
    });
  }

  // The last line of simultaneity and the marks stay.
  ShowCaption(texts.homeArrived, kCaptionColor);
  PublishJourneyScreen("twins home arrived", journey, beta);
  WaitForSpace(EchoLayer<DrawTwinFlashes>(journey));
}

}  // namespace orvelt
