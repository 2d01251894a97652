// One light clock as the observer of the other frame describes it: the moving clock in the rest
// frame, contracted and reaching its rear return point first; and the clock at rest computed in
// the moving frame's coordinates, whose present moment sweeps up the diagram as a tilted line.
#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace lightclocks;

void MovingClockSeenAtRestDemo() {
  screen().clear();
  const ClockDiagram diagram;
  Screen& s = screen();
  const float S = diagram.scale();
  const float beta = sharedState.beta;
  const double b = beta;
  const double Rc = sharedState.contractedRadius;
  // The pulse towards the rear return point is turned back first: the left one for beta > 0.
  const float firstTurnX = static_cast<float>(beta > 0 ? -Rc / (1 + b) : Rc / (1 - b));
  const float firstTurnTime = static_cast<float>(beta > 0 ? Rc / (1 + b) : Rc / (1 - b));
  const float secondTurnX = static_cast<float>(beta > 0 ? Rc / (1 - b) : -Rc / (1 + b));
  const float secondTurnTime = static_cast<float>(beta > 0 ? Rc / (1 - b) : Rc / (1 + b));
  float ctNow = 0;
  float centreX = 0;
  float rayAX = 0, rayBX = 0;

  const LightClockTexts& texts = catalogue().lightClocks;
  ShowCaption(texts.movingSeenAtRest, texts.movingSeenAtRestColor);

  const auto eraseMarks = [&] {
    diagram.mark(centreX, kErase);
    diagram.mark(rayAX, kErase);
    diagram.mark(rayBX, kErase);
  };
  const auto leaveTrail = [&](float p) {
    s.point(rayAX, p, kYellow);
    s.point(rayBX, p, kYellow);
  };
  const auto moveCentre = [&] { centreX = static_cast<float>(b * ctNow); };
  const auto drawWorldLines = [&] {
    s.line(0, 0, 0, ctNow, kCyan);                // the rest observer
    s.line(0, 0, centreX, ctNow, kGreen);         // the moving clock's centre
  };
  const auto drawPulses = [&] {
    s.point(rayAX, ctNow, kYellow);
    s.point(rayBX, ctNow, kYellow);
  };
  const auto drawMarks = [&] {
    diagram.mark(centreX, kMovingColor);
    diagram.mark(rayAX, kYellow);
    diagram.mark(rayBX, kYellow);
    diagram.mark(0, kLightCyan);
  };
  const auto drawPresent = [&] { s.line(rayAX, ctNow, rayBX, ctNow, kDarkGrey); };
  const auto drawFrame = [&] {
    drawPresent();
    drawWorldLines();
    drawPulses();
    drawMarks();
  };
  // Time since a turn, in the arithmetic of the rest of the figures.
  const auto since = [&](float turnTime) { return static_cast<double>(ctNow) - turnTime; };

  for (ctNow = 0; ctNow <= firstTurnTime; ctNow += 1) {  // both pulses on their way out
    const float p = ctNow - 1;
    s.line(-S, p, S, p, kErase);
    eraseMarks();
    diagram.ring(0, p, kErase);
    diagram.ring(centreX, p, kErase);
    s.line(rayAX, p, rayBX, p, kErase);
    leaveTrail(p);
    diagram.baseLines(kDarkGrey);
    moveCentre();
    rayAX = -ctNow;
    rayBX = ctNow;
    drawFrame();
    FrameDelay(kFrameDelay);
  }
  {
    const float p = ctNow - 1;
    s.line(-S, p, S, p, kErase);
    diagram.ring(0, p, kErase);
    diagram.ring(centreX, p, kErase);
    s.line(rayAX, p, rayBX, p, kErase);
  }
  const auto erasePhaseFrame = [&](float p) {
    s.line(-S, p, S, p, kErase);
    eraseMarks();
    s.line(rayAX, p, rayBX, p, kErase);
  };
  const auto leaveCentreAndTrail = [&](float p) {
    s.point(centreX, p, kMovingColor);
    leaveTrail(p);
  };
  // Pulse A turned back at the first return point, pulse B still on its way out (for beta < 0
  // the two exchange pulses here).
  for (ctNow = firstTurnTime; ctNow <= secondTurnTime; ctNow += 1) {
    const float p = ctNow - 1;
    erasePhaseFrame(p);
    leaveCentreAndTrail(p);
    diagram.baseLines(kDarkGrey);
    moveCentre();
    if (beta > 0) {
      rayAX = static_cast<float>(since(firstTurnTime) + firstTurnX);
      rayBX = ctNow;
    } else {
      rayAX = static_cast<float>(firstTurnX - since(firstTurnTime));
      rayBX = -ctNow;
    }
    drawPresent();
    drawPulses();
    drawWorldLines();
    drawMarks();
    FrameDelay(kFrameDelay);
  }
  {
    const float p = ctNow - 1;
    s.line(-S, p, S, p, kErase);
    diagram.ring(0, p, kErase);
    s.line(rayAX, p, rayBX, p, kErase);
  }
  const float tick = firstTurnTime + secondTurnTime;
  for (ctNow = secondTurnTime; ctNow <= tick; ctNow += 1) {  // both turned back towards the centre
    const float p = ctNow - 1;
    erasePhaseFrame(p);
    diagram.baseLines(kDarkGrey);
    leaveCentreAndTrail(p);
    moveCentre();
    if (beta > 0) {
      rayAX = static_cast<float>(since(firstTurnTime) + firstTurnX);
      rayBX = static_cast<float>(secondTurnX - since(secondTurnTime));
    } else {
      rayAX = static_cast<float>(firstTurnX - since(firstTurnTime));
      rayBX = static_cast<float>(since(secondTurnTime) + secondTurnX);
    }
    drawFrame();
    FrameDelay(kFrameDelay);
  }

  // The rest frame puts the two return events at different moments, and the tick later than
  // the clock's own.
  const float p = ctNow - 1;
  diagram.mark(rayAX, kErase);
  diagram.mark(rayBX, kErase);
  diagram.ring(0, p, kErase);
  diagram.ring(centreX, p, kErase);
  diagram.baseLines(kDarkGrey);
  s.line(firstTurnX, firstTurnTime, 0, firstTurnTime, kDarkGrey);
  s.line(secondTurnX, secondTurnTime, 0, secondTurnTime, kDarkGrey);
  s.line(0, tick, centreX, tick, kDarkGrey);
  diagram.xAxis(kCyan);
  s.line(0, 0, 0, p, kLightCyan);
  diagram.spaceLine(kCyan);
  s.line(0, 0, centreX, p, kLightGreen);
  diagram.mark(0, kLightCyan);
  diagram.mark(centreX, kLightGreen);
  s.setTextColor(kLightCyan);
  PrintAt(2, kTimeLabelColumn, kTimeLabel);
  PrintAt(15, kSpaceLabelColumn, kSpaceLabel);
  PrintAt(21, kSpaceLabelColumn, kSpaceLabel);
  WaitForSpace();
}

void RestClockSeenMovingDemo() {
  screen().clear();
  const ClockDiagram diagram;
  Screen& s = screen();
  const float S = diagram.scale();
  const float beta = sharedState.beta;
  const double b = beta;
  const float gamma = GammaOf(beta);
  const double g = gamma;
  const double R = sharedState.unitRadius;
  const double Rc = sharedState.contractedRadius;
  // In the moving frame the clock at rest moves with -beta: the pulse towards its rear return
  // point, the right one for beta > 0, is turned back first. For beta < 0 the clock is taken
  // with half-length R rather than Rc.
  const float firstTurnX = static_cast<float>(beta > 0 ? Rc / ((1 + b) * g) : -R / ((1 - b) * g));
  const float firstTurnTime = static_cast<float>(beta > 0 ? Rc / ((1 + b) * g) : R / ((1 - b) * g));
  const float secondTurnX = static_cast<float>(beta > 0 ? -Rc / ((1 - b) * g) : R / ((1 + b) * g));
  const float secondTurnTime = static_cast<float>(beta > 0 ? Rc / ((1 - b) * g) : R / ((1 + b) * g));
  // A hundredth of one tick per frame.
  const float timeStep =
      static_cast<float>((static_cast<double>(firstTurnTime) + secondTurnTime) * static_cast<double>(0.01f));
  float movingTime = 0;
  float restCentrePos = 0;
  float rayAPos = 0, rayBPos = 0;
  float restCentreT = 0;
  float observerX = 0, observerT = 0;
  DiagramEvent rayA, rayB;
  DiagramEvent firstTurnLineFrom, firstTurnLineTo, secondTurnLineFrom, secondTurnLineTo;

  const LightClockTexts& texts = catalogue().lightClocks;
  ShowCaption(texts.restSeenMoving, texts.restSeenMovingColor);

  const auto eraseFrame = [&] {
    s.line(rayA.x, rayA.ct, rayB.x, rayB.ct, kErase);
    diagram.mark(observerX, kErase);
    diagram.mark(rayA.x, kErase);
    diagram.mark(rayB.x, kErase);
  };
  // With the previous frame's values.
  const auto drawWorldLines = [&] {
    s.line(0, 0, observerX, observerT, kGreen);  // the moving observer
    s.line(0, 0, 0, restCentreT, kCyan);         // the rest clock's centre
  };
  const auto drawPulses = [&] {
    s.point(rayA.x, rayA.ct, kYellow);
    s.point(rayB.x, rayB.ct, kYellow);
  };
  const auto transform = [&] {
    restCentrePos = static_cast<float>(-b * movingTime);
    restCentreT = static_cast<float>((static_cast<double>(restCentrePos) * b + movingTime) * g);
    observerX = static_cast<float>((static_cast<double>(movingTime) * b) * g);
    observerT = static_cast<float>(static_cast<double>(movingTime) * g);
    rayA = SeenFromRest(rayAPos, movingTime, beta, gamma);
    rayB = SeenFromRest(rayBPos, movingTime, beta, gamma);
  };
  const auto drawMarks = [&] {
    diagram.mark(observerX, kMovingColor);
    diagram.mark(rayA.x, kYellow);
    diagram.mark(rayB.x, kYellow);
    diagram.mark(0, kLightCyan);
  };
  // The moving frame's present moment, slope beta.
  const auto drawPresent = [&] { s.line(rayA.x, rayA.ct, rayB.x, rayB.ct, kDarkGrey); };
  const auto since = [&](float turnTime) { return static_cast<double>(movingTime) - turnTime; };
  // One frame of the first two phases; `placePulses` sets the pulse positions.
  const auto outwardFrame = [&](auto placePulses) {
    eraseFrame();
    diagram.baseLines(kDarkGrey);
    drawWorldLines();
    drawPulses();
    placePulses();
    transform();
    drawPresent();
    drawMarks();
    FrameDelay(kFrameDelay);
  };

  for (movingTime = 0; movingTime <= firstTurnTime; movingTime += timeStep) {  // both on their way out
    outwardFrame([&] {
      rayAPos = beta > 0 ? -movingTime : movingTime;
      rayBPos = beta > 0 ? movingTime : -movingTime;
    });
  }
  // From the moving observer to pulse B, which has just reached the first return point.
  firstTurnLineFrom = {observerX, observerT};
  firstTurnLineTo = rayB;
  // From here on A names the pulse that was B, turned back at the first return point.
  for (movingTime = firstTurnTime; movingTime <= secondTurnTime; movingTime += timeStep) {
    outwardFrame([&] {
      if (beta < 0) {
        rayAPos = static_cast<float>(since(firstTurnTime) + firstTurnX);
        rayBPos = movingTime;
      } else {
        rayAPos = static_cast<float>(firstTurnX - since(firstTurnTime));
        rayBPos = -movingTime;
      }
    });
  }
  {
    const float p = observerT - 1;
    s.line(-S, p, S, p, kErase);
  }
  // Pulse B has just reached the second return point.
  secondTurnLineFrom = {observerX, observerT};
  secondTurnLineTo = rayB;
  const float tick = firstTurnTime + secondTurnTime;
  for (movingTime = secondTurnTime; movingTime <= tick; movingTime += timeStep) {  // both turned back
    const float p = observerT - 1;
    eraseFrame();
    diagram.ring(0, restCentreT, kErase);
    diagram.ring(observerX, observerT, kErase);
    s.line(rayA.x, p, rayB.x, p, kErase);
    diagram.baseLines(kDarkGrey);
    drawWorldLines();
    drawPulses();
    if (beta < 0) {
      rayAPos = static_cast<float>(since(firstTurnTime) + firstTurnX);
      rayBPos = static_cast<float>(secondTurnX - since(secondTurnTime));
    } else {
      rayAPos = static_cast<float>(firstTurnX - since(firstTurnTime));
      rayBPos = static_cast<float>(since(secondTurnTime) + secondTurnX);
    }
    transform();
    drawPresent();
    drawPulses();
    drawMarks();
    FrameDelay(kFrameDelay);
  }

  // The moving frame's lines of simultaneity through the two return events and through the tick.
  diagram.mark(rayA.x, kErase);
  diagram.mark(rayB.x, kErase);
  diagram.ring(0, restCentreT, kErase);
  diagram.ring(observerX, observerT, kErase);
  diagram.baseLines(kDarkGrey);
  s.line(firstTurnLineFrom.x, firstTurnLineFrom.ct, firstTurnLineTo.x, firstTurnLineTo.ct, kDarkGrey);
  s.line(secondTurnLineFrom.x, secondTurnLineFrom.ct, secondTurnLineTo.x, secondTurnLineTo.ct, kDarkGrey);
  s.line(0, restCentreT, observerX, observerT, kDarkGrey);
  s.line(0, 0, 0, restCentreT, kLightCyan);
  const double scale = S;  // the moving frame's space axis, slope beta
  s.line(-S, static_cast<float>(-scale * observerX / observerT), S, static_cast<float>(scale * observerX / observerT),
         kGreen);
  s.line(0, 0, observerX, observerT, kLightGreen);
  diagram.spaceLine(kGreen);
  diagram.mark(0, kLightCyan);
  diagram.mark(observerX, kMovingColor);
  PrintMovingAxisLabels();
  PrintAt(21, kSpaceLabelColumn, kMovingSpaceLabel);
  WaitForSpace();
}

}  // namespace orvelt
