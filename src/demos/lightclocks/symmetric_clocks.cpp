// A symmetric light clock at rest, watched with an observer moving at beta; then the same clock
// carried by that observer, computed in its own frame and transformed into the diagram.
#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace lightclocks;

void SymmetricClockAtRestDemo() {
  screen().clear();
  const ClockDiagram diagram;
  Screen& s = screen();
  const float S = diagram.scale();
  const float beta = sharedState.beta;
  const float Rc = sharedState.contractedRadius;
  const float leftReturnX = -Rc, leftTurnTime = Rc;
  const float rightReturnX = Rc, rightTurnTime = Rc;
  float ctNow = 0;
  float observerX = 0;
  float leftRayX = 0, rightRayX = 0;

  ShowCaption(catalogue().lightClocks.symmetricAtRest, kLightCyan);

  // The previous frame's moving figures, at its moment p.
  const auto eraseFrame = [&](float p) {
    s.line(-S, p, S, p, kErase);
    diagram.mark(observerX, kErase);
    diagram.mark(leftRayX, kErase);
    diagram.mark(rightRayX, kErase);
    s.line(leftRayX, p, rightRayX, p, kErase);
  };
  // The pulses' previous events stay behind and trace their light lines.
  const auto leaveTrail = [&](float p) {
    s.point(leftRayX, p, kYellow);
    s.point(rightRayX, p, kYellow);
  };
  const auto drawFrame = [&] {
    s.line(leftRayX, ctNow, rightRayX, ctNow, kDarkGrey);  // the rest frame's present moment
    s.line(0, 0, 0, ctNow, kCyan);             // the clock centre
    s.line(0, 0, observerX, ctNow, kGreen);   // the moving observer
    s.point(leftRayX, ctNow, kYellow);
    s.point(rightRayX, ctNow, kYellow);
    diagram.mark(observerX, kMovingColor);
    diagram.mark(leftRayX, kYellow);
    diagram.mark(rightRayX, kYellow);
    diagram.mark(0, kLightCyan);
  };
  const auto moveObserver = [&] { observerX = static_cast<float>(static_cast<double>(beta) * ctNow); };

  for (ctNow = 0; ctNow <= Rc; ctNow += 1) {  // both pulses on their way out
    const float p = ctNow - 1;
    eraseFrame(p);
    leaveTrail(p);
    diagram.baseLines(kDarkGrey);
    moveObserver();
    leftRayX = -ctNow;
    rightRayX = ctNow;
    drawFrame();
    FrameDelay(kFrameDelay);
  }
  {
    const float p = ctNow - 1;
    s.line(-S, p, S, p, kErase);
    s.line(leftRayX, p, rightRayX, p, kErase);
  }
  for (ctNow = Rc; ctNow <= 2 * Rc; ctNow += 1) {  // both turned back towards the centre
    const float p = ctNow - 1;
    eraseFrame(p);
    diagram.baseLines(kDarkGrey);
    leaveTrail(p);
    moveObserver();
    leftRayX = static_cast<float>((static_cast<double>(ctNow) - leftTurnTime) + leftReturnX);
    rightRayX = static_cast<float>(rightReturnX - (static_cast<double>(ctNow) - rightTurnTime));
    drawFrame();
    FrameDelay(kFrameDelay);
  }

  // The return events are simultaneous for the clock at rest; its line of simultaneity through
  // the tick reaches the moving observer's world line.
  const double tick = 2.0 * Rc;
  diagram.mark(leftRayX, kErase);
  diagram.mark(rightRayX, kErase);
  diagram.baseLines(kCyan);
  s.line(-Rc, Rc, 0, Rc, kDarkGrey);
  s.line(Rc, Rc, 0, Rc, kDarkGrey);
  s.line(0, static_cast<float>(tick), observerX, static_cast<float>(tick), kDarkGrey);
  s.line(0, 0, static_cast<float>(2.0 * observerX), static_cast<float>(4.0 * Rc), kDarkGrey);  // its time axis
  s.line(0, 0, static_cast<float>(4.0 * Rc), static_cast<float>(2.0 * observerX), kDarkGrey);  // its space axis
  s.line(0, 0, observerX, static_cast<float>(tick), kLightGreen);
  s.line(0, 0, 0, static_cast<float>(tick), kLightCyan);
  diagram.mark(0, kLightCyan);
  diagram.mark(observerX, kLightGreen);
  s.setTextColor(kLightCyan);
  PrintAt(kTimeLabelRow, kTimeLabelColumn, kTimeLabel);
  PrintAt(15, kSpaceLabelColumn, kSpaceLabel);  // the x axis
  PrintAt(21, kSpaceLabelColumn, kSpaceLabel);  // the space line
  WaitForSpace();
}

void SymmetricClockMovingDemo() {
  screen().clear();
  const ClockDiagram diagram;
  Screen& s = screen();
  const float S = diagram.scale();
  const float beta = sharedState.beta;
  const float R = sharedState.unitRadius;
  const float gamma = GammaOf(beta);
  float properTime = 0;
  float leftRayPos = 0, rightRayPos = 0;
  DiagramEvent centre, leftRay, rightRay;
  DiagramEvent turnLineFrom, turnLineTo;

  ShowCaption(catalogue().lightClocks.symmetricMoving, kLightGreen);

  const auto eraseFrame = [&] {
    s.line(leftRay.x, leftRay.ct, rightRay.x, rightRay.ct, kErase);
    diagram.mark(centre.x, kErase);
    diagram.mark(leftRay.x, kErase);
    diagram.mark(rightRay.x, kErase);
  };
  const auto leaveTrail = [&] {
    s.point(leftRay.x, leftRay.ct, kYellow);
    s.point(rightRay.x, rightRay.ct, kYellow);
  };
  const auto transform = [&] {
    centre = SeenFromRest(0, properTime, beta, gamma);
    leftRay = SeenFromRest(leftRayPos, properTime, beta, gamma);
    rightRay = SeenFromRest(rightRayPos, properTime, beta, gamma);
  };
  const auto drawFrame = [&] {
    // The moving clock's present moment: a line of simultaneity of the moving frame. The rest
    // observer's world line goes up to where that line meets it.
    s.line(leftRay.x, leftRay.ct, rightRay.x, rightRay.ct, kDarkGrey);
    s.line(0, 0, 0, static_cast<float>(properTime / static_cast<double>(gamma)), kCyan);
    s.line(0, 0, centre.x, centre.ct, kGreen);
    diagram.mark(0, kCyan);
    diagram.mark(centre.x, kMovingColor);
    diagram.mark(leftRay.x, kYellow);
    diagram.mark(rightRay.x, kYellow);
  };

  for (properTime = 0; properTime <= R; properTime += 1) {  // both pulses on their way out
    eraseFrame();
    diagram.baseLines(kDarkGrey);
    leaveTrail();
    leftRayPos = -properTime;
    rightRayPos = properTime;
    transform();
    drawFrame();
    FrameDelay(kFrameDelay);
  }
  // Through the two return events, which the moving clock reaches at the same own time.
  turnLineFrom = leftRay;
  turnLineTo = rightRay;
  for (properTime = R; properTime <= 2 * R; properTime += 1) {  // both turned back
    eraseFrame();
    diagram.xAxis(kDarkGrey);
    diagram.ctAxis(kDarkGrey);
    leaveTrail();
    diagram.spaceLine(kDarkGrey);
    leftRayPos = static_cast<float>(static_cast<double>(properTime) - 2.0 * R);
    rightRayPos = static_cast<float>(2.0 * R - properTime);
    transform();
    drawFrame();
    FrameDelay(kFrameDelay);
  }

  // The moving frame's line of simultaneity through the tick meets the rest observer's world
  // line at only 1/gamma of the moving clock's own time.
  const float q = properTime - 1;
  const float restTime = static_cast<float>(q / static_cast<double>(gamma));
  diagram.mark(leftRay.x, kErase);
  diagram.mark(rightRay.x, kErase);
  diagram.xAxis(kDarkGrey);
  diagram.ctAxis(kDarkGrey);
  diagram.spaceLine(kGreen);
  s.line(turnLineFrom.x, turnLineFrom.ct, turnLineTo.x, turnLineTo.ct, kDarkGrey);
  s.line(0, restTime, centre.x, centre.ct, kDarkGrey);
  s.line(0, 0, centre.x, centre.ct, kLightGreen);
  const double scale = S;  // the moving frame's space axis, slope beta
  s.line(-S, static_cast<float>(-scale * centre.x / centre.ct), S, static_cast<float>(scale * centre.x / centre.ct),
         kGreen);
  s.line(0, 0, 0, restTime, kLightCyan);
  diagram.mark(0, kLightCyan);
  diagram.mark(centre.x, kLightGreen);
  PrintMovingAxisLabels();
  PrintAt(21, kSpaceLabelColumn, kMovingSpaceLabel);  // the space line, now the moving frame's space
  WaitForSpace();
}

}  // namespace orvelt
