// A symmetric light clock at rest, watched with an observer moving at beta; then the same clock
// carried by that observer, computed in its own frame and transformed into the diagram. Each
// picture runs in two phases (both pulses out, both turned back) and ends with the lines through
// its return events.
#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/dialogs.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace lightclocks;

namespace {

// ---- The symmetric clock at rest ----

// The clock at rest, half-length Rc, at the present moment ctNow, and the moving observer.
struct ClockAtRest {
  explicit ClockAtRest(const VelocityFrame& frame)
      : diagram(frame.scale), beta(frame.beta), Rc(frame.contractedRadius) {}

  const ClockDiagram diagram;
  const float S = diagram.scale();
  const float beta;
  const float Rc;
  const float leftReturnX = -Rc, leftTurnTime = Rc;
  const float rightReturnX = Rc, rightTurnTime = Rc;
  float ctNow = 0;
  float observerX = 0;
  float leftRayX = 0, rightRayX = 0;
};

// The previous frame's moving figures, at its moment p.
void EraseFrame(const ClockAtRest& c, float p) {
  Screen& s = screen();
  s.line(-c.S, p, c.S, p, kErase);
  c.diagram.mark(c.observerX, kErase);
  c.diagram.mark(c.leftRayX, kErase);
  c.diagram.mark(c.rightRayX, kErase);
  s.line(c.leftRayX, p, c.rightRayX, p, kErase);
}

// The pulses' previous events stay behind and trace their light lines.
void LeaveTrail(const ClockAtRest& c, float p) {
  screen().point(c.leftRayX, p, kYellow);
  screen().point(c.rightRayX, p, kYellow);
}

void DrawFrame(const ClockAtRest& c) {
  Screen& s = screen();
  s.line(c.leftRayX, c.ctNow, c.rightRayX, c.ctNow, kDarkGrey);  // the rest frame's present moment
  s.line(0, 0, 0, c.ctNow, kCyan);                              // the clock centre
  s.line(0, 0, c.observerX, c.ctNow, kGreen);                   // the moving observer
  s.point(c.leftRayX, c.ctNow, kYellow);
  s.point(c.rightRayX, c.ctNow, kYellow);
  c.diagram.mark(c.observerX, kMovingColor);
  c.diagram.mark(c.leftRayX, kYellow);
  c.diagram.mark(c.rightRayX, kYellow);
  c.diagram.mark(0, kLightCyan);
}

void MoveObserver(ClockAtRest& c) { c.observerX = static_cast<float>(static_cast<double>(c.beta) * c.ctNow); }

// Both pulses on their way out, one unit of ct a frame.
void PulsesOut(ClockAtRest& c) {
  for (c.ctNow = 0; c.ctNow <= c.Rc; c.ctNow += 1) {
    const float p = c.ctNow - 1;
    EraseFrame(c, p);
    LeaveTrail(c, p);
    c.diagram.baseLines(kDarkGrey);
    MoveObserver(c);
    c.leftRayX = -c.ctNow;
    c.rightRayX = c.ctNow;
    DrawFrame(c);
    FrameDelay(kFrameDelay);
  }
  const float p = c.ctNow - 1;
  screen().line(-c.S, p, c.S, p, kErase);
  screen().line(c.leftRayX, p, c.rightRayX, p, kErase);
}

// Both pulses turned back towards the centre, up to the tick.
void PulsesBack(ClockAtRest& c) {
  for (c.ctNow = c.Rc; c.ctNow <= 2 * c.Rc; c.ctNow += 1) {
    const float p = c.ctNow - 1;
    EraseFrame(c, p);
    c.diagram.baseLines(kDarkGrey);
    LeaveTrail(c, p);
    MoveObserver(c);
    c.leftRayX = static_cast<float>((static_cast<double>(c.ctNow) - c.leftTurnTime) + c.leftReturnX);
    c.rightRayX = static_cast<float>(c.rightReturnX - (static_cast<double>(c.ctNow) - c.rightTurnTime));
    DrawFrame(c);
    FrameDelay(kFrameDelay);
  }
}

// The return events are simultaneous for the clock at rest; its line of simultaneity through
// the tick reaches the moving observer's world line.
void ShowRestFrameMoments(const ClockAtRest& c) {
  Screen& s = screen();
  const float Rc = c.Rc;
  const double tick = 2.0 * Rc;
  c.diagram.mark(c.leftRayX, kErase);
  c.diagram.mark(c.rightRayX, kErase);
  c.diagram.baseLines(kCyan);
  s.line(-Rc, Rc, 0, Rc, kDarkGrey);
  s.line(Rc, Rc, 0, Rc, kDarkGrey);
  s.line(0, static_cast<float>(tick), c.observerX, static_cast<float>(tick), kDarkGrey);
  s.line(0, 0, static_cast<float>(2.0 * c.observerX), static_cast<float>(4.0 * Rc), kDarkGrey);  // its time axis
  s.line(0, 0, static_cast<float>(4.0 * Rc), static_cast<float>(2.0 * c.observerX), kDarkGrey);  // its space axis
  s.line(0, 0, c.observerX, static_cast<float>(tick), kLightGreen);
  s.line(0, 0, 0, static_cast<float>(tick), kLightCyan);
  c.diagram.mark(0, kLightCyan);
  c.diagram.mark(c.observerX, kLightGreen);
  s.setTextColor(kLightCyan);
  PrintAt(kTimeLabelRow, kTimeLabelColumn, kTimeLabel);
  PrintAt(15, kSpaceLabelColumn, kSpaceLabel);  // the x axis
  PrintAt(21, kSpaceLabelColumn, kSpaceLabel);  // the space line
}

// ---- The symmetric clock in motion ----

// The clock carried by the moving observer, half-length R in its own frame, at its own time
// properTime: the pulses' positions there and, transformed into the diagram, its centre and pulses.
struct ClockInMotion {
  explicit ClockInMotion(const VelocityFrame& frame)
      : diagram(frame.scale), beta(frame.beta), R(frame.unitRadius) {}

  const ClockDiagram diagram;
  const float S = diagram.scale();
  const float beta;
  const float R;
  const float gamma = GammaOf(beta);
  float properTime = 0;
  float leftRayPos = 0, rightRayPos = 0;
  DiagramEvent centre, leftRay, rightRay;
  // Through the two return events, which the moving clock reaches at the same own time.
  DiagramEvent turnLineFrom, turnLineTo;
};

void EraseFrame(const ClockInMotion& c) {
  screen().line(c.leftRay.x, c.leftRay.ct, c.rightRay.x, c.rightRay.ct, kErase);
  c.diagram.mark(c.centre.x, kErase);
  c.diagram.mark(c.leftRay.x, kErase);
  c.diagram.mark(c.rightRay.x, kErase);
}

void LeaveTrail(const ClockInMotion& c) {
  screen().point(c.leftRay.x, c.leftRay.ct, kYellow);
  screen().point(c.rightRay.x, c.rightRay.ct, kYellow);
}

void Transform(ClockInMotion& c) {
  c.centre = SeenFromRest(0, c.properTime, c.beta, c.gamma);
  c.leftRay = SeenFromRest(c.leftRayPos, c.properTime, c.beta, c.gamma);
  c.rightRay = SeenFromRest(c.rightRayPos, c.properTime, c.beta, c.gamma);
}

void DrawFrame(const ClockInMotion& c) {
  Screen& s = screen();
  // The moving clock's present moment: a line of simultaneity of the moving frame. The rest
  // observer's world line goes up to where that line meets it.
  s.line(c.leftRay.x, c.leftRay.ct, c.rightRay.x, c.rightRay.ct, kDarkGrey);
  s.line(0, 0, 0, static_cast<float>(c.properTime / static_cast<double>(c.gamma)), kCyan);
  s.line(0, 0, c.centre.x, c.centre.ct, kGreen);
  c.diagram.mark(0, kCyan);
  c.diagram.mark(c.centre.x, kMovingColor);
  c.diagram.mark(c.leftRay.x, kYellow);
  c.diagram.mark(c.rightRay.x, kYellow);
}

// Both pulses on their way out, one unit of own time a frame.
void PulsesOut(ClockInMotion& c) {
  for (c.properTime = 0; c.properTime <= c.R; c.properTime += 1) {
    EraseFrame(c);
    c.diagram.baseLines(kDarkGrey);
    LeaveTrail(c);
    c.leftRayPos = -c.properTime;
    c.rightRayPos = c.properTime;
    Transform(c);
    DrawFrame(c);
    FrameDelay(kFrameDelay);
  }
  c.turnLineFrom = c.leftRay;
  c.turnLineTo = c.rightRay;
}

// Both pulses turned back, up to the tick.
void PulsesBack(ClockInMotion& c) {
  for (c.properTime = c.R; c.properTime <= 2 * c.R; c.properTime += 1) {
    EraseFrame(c);
    // The base lines one by one here, the trail between the axes and the space line.
    c.diagram.xAxis(kDarkGrey);
    c.diagram.ctAxis(kDarkGrey);
    LeaveTrail(c);
    c.diagram.spaceLine(kDarkGrey);
    c.leftRayPos = static_cast<float>(static_cast<double>(c.properTime) - 2.0 * c.R);
    c.rightRayPos = static_cast<float>(2.0 * c.R - c.properTime);
    Transform(c);
    DrawFrame(c);
    FrameDelay(kFrameDelay);
  }
}

// The moving frame's line of simultaneity through the tick meets the rest observer's world
// line at only 1/gamma of the moving clock's own time.
void ShowMovingFrameMoments(const ClockInMotion& c) {
  Screen& s = screen();
  const float q = c.properTime - 1;
  const float restTime = static_cast<float>(q / static_cast<double>(c.gamma));
  c.diagram.mark(c.leftRay.x, kErase);
  c.diagram.mark(c.rightRay.x, kErase);
  c.diagram.xAxis(kDarkGrey);
  c.diagram.ctAxis(kDarkGrey);
  c.diagram.spaceLine(kGreen);
  s.line(c.turnLineFrom.x, c.turnLineFrom.ct, c.turnLineTo.x, c.turnLineTo.ct, kDarkGrey);
  s.line(0, restTime, c.centre.x, c.centre.ct, kDarkGrey);
  s.line(0, 0, c.centre.x, c.centre.ct, kLightGreen);
  c.diagram.movingSpaceAxis(c.centre.x, c.centre.ct, kGreen);
  s.line(0, 0, 0, restTime, kLightCyan);
  c.diagram.mark(0, kLightCyan);
  c.diagram.mark(c.centre.x, kLightGreen);
  PrintMovingAxisLabels(c.beta);
  PrintAt(21, kSpaceLabelColumn, kMovingSpaceLabel);  // the space line, now the moving frame's space
}

}  // namespace

void SymmetricClockAtRestDemo(const VelocityFrame& frame) {
  screen().clear();
  ClockAtRest clock(frame);
  ShowCaption(catalogue().lightClocks.symmetricAtRest, kLightCyan);
  PulsesOut(clock);
  PulsesBack(clock);
  ShowRestFrameMoments(clock);
  PublishScreen("clock at rest");
  PublishValue("gamma", GammaOf(clock.beta));
  PublishValue("1/gamma", 1 / static_cast<double>(GammaOf(clock.beta)));
  PublishValue("Rc", clock.Rc);
  PublishDrawnLength("tick at rest", 2.0 * clock.Rc, DrawnAlong::Ct);
  PublishValue("observer at tick", clock.observerX);
  WaitForSpace();
}

void SymmetricClockMovingDemo(const VelocityFrame& frame) {
  screen().clear();
  ClockInMotion clock(frame);
  ShowCaption(catalogue().lightClocks.symmetricMoving, kLightGreen);
  PulsesOut(clock);
  PulsesBack(clock);
  ShowMovingFrameMoments(clock);
  PublishScreen("clock in motion");
  PublishValue("gamma", clock.gamma);
  PublishValue("R", clock.R);
  PublishValue("own tick", 2.0 * clock.R);
  // The formula's tick, and the centre's height in the last frame drawn, a little short of it.
  PublishValue("textbook tick", 2.0 * clock.R * static_cast<double>(clock.gamma));
  PublishDrawnLength("tick in diagram", clock.centre.ct, DrawnAlong::Ct);
  PublishDrawnLength("rest time at tick", (clock.properTime - 1) / static_cast<double>(clock.gamma), DrawnAlong::Ct);
  PublishValue("textbook rest time", 2.0 * clock.R / static_cast<double>(clock.gamma));
  WaitForSpace();
}

}  // namespace orvelt
