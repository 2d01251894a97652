// One light clock as the observer of the other frame describes it: the moving clock in the rest
// frame, contracted and reaching its rear return point first; and the clock at rest computed in
// the moving frame's coordinates, whose present moment sweeps up the diagram as a tilted line.
// Each picture runs in three phases (both pulses out, one turned back, both turned back) and ends
// with the lines through its return events.
#include <cmath>

#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/dialogs.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace lightclocks;

namespace {

// ---- The moving clock seen at rest ----

// The moving clock in the rest frame, at the present moment ctNow: its centre and its pulses on
// the space line. Pulse A is the one turned back first.
struct MovingClockAtRest {
  explicit MovingClockAtRest(const VelocityFrame& frame)
      : diagram(frame.scale), beta(frame.beta), Rc(frame.contractedRadius) {}

  const ClockDiagram diagram;
  const float S = diagram.scale();
  const float beta;
  const double b = beta;
  const double Rc;
  // The pulse towards the rear return point is turned back first: the left one for beta > 0.
  const float firstTurnX = static_cast<float>(beta > 0 ? -Rc / (1 + b) : Rc / (1 - b));
  const float firstTurnTime = static_cast<float>(beta > 0 ? Rc / (1 + b) : Rc / (1 - b));
  const float secondTurnX = static_cast<float>(beta > 0 ? Rc / (1 - b) : -Rc / (1 + b));
  const float secondTurnTime = static_cast<float>(beta > 0 ? Rc / (1 - b) : Rc / (1 + b));
  float ctNow = 0;
  float centreX = 0;
  float rayAX = 0, rayBX = 0;

  // Time since a turn, in the arithmetic of the rest of the figures.
  double since(float turnTime) const { return static_cast<double>(ctNow) - turnTime; }
};

void EraseMarks(const MovingClockAtRest& m) {
  m.diagram.mark(m.centreX, kErase);
  m.diagram.mark(m.rayAX, kErase);
  m.diagram.mark(m.rayBX, kErase);
}

// The pulses' previous events stay behind and trace their light lines.
void LeaveTrail(const MovingClockAtRest& m, float p) {
  screen().point(m.rayAX, p, kYellow);
  screen().point(m.rayBX, p, kYellow);
}

void LeaveCentreAndTrail(const MovingClockAtRest& m, float p) {
  screen().point(m.centreX, p, kMovingColor);
  LeaveTrail(m, p);
}

// The previous frame's present moment p and its marks.
void EraseLastFrame(const MovingClockAtRest& m, float p) {
  screen().line(-m.S, p, m.S, p, kErase);
  EraseMarks(m);
  screen().line(m.rayAX, p, m.rayBX, p, kErase);
}

void MoveCentre(MovingClockAtRest& m) { m.centreX = static_cast<float>(m.b * m.ctNow); }

void DrawWorldLines(const MovingClockAtRest& m) {
  screen().line(0, 0, 0, m.ctNow, kCyan);           // the rest observer
  screen().line(0, 0, m.centreX, m.ctNow, kGreen);  // the moving clock's centre
}

void DrawPulses(const MovingClockAtRest& m) {
  screen().point(m.rayAX, m.ctNow, kYellow);
  screen().point(m.rayBX, m.ctNow, kYellow);
}

void DrawMarks(const MovingClockAtRest& m) {
  m.diagram.mark(m.centreX, kMovingColor);
  m.diagram.mark(m.rayAX, kYellow);
  m.diagram.mark(m.rayBX, kYellow);
  m.diagram.mark(0, kLightCyan);
}

// The rest frame's present moment, from pulse to pulse.
void DrawPresent(const MovingClockAtRest& m) { screen().line(m.rayAX, m.ctNow, m.rayBX, m.ctNow, kDarkGrey); }

void DrawFrame(const MovingClockAtRest& m) {
  DrawPresent(m);
  DrawWorldLines(m);
  DrawPulses(m);
  DrawMarks(m);
}

// Both pulses on their way out, one unit of ct a frame; the last frame's present and rings are
// erased at the end.
void PulsesOut(MovingClockAtRest& m) {
  Screen& s = screen();
  for (m.ctNow = 0; m.ctNow <= m.firstTurnTime; m.ctNow += 1) {
    const float p = m.ctNow - 1;
    s.line(-m.S, p, m.S, p, kErase);
    EraseMarks(m);
    m.diagram.ring(0, p, kErase);
    m.diagram.ring(m.centreX, p, kErase);
    s.line(m.rayAX, p, m.rayBX, p, kErase);
    LeaveTrail(m, p);
    m.diagram.baseLines(kDarkGrey);
    MoveCentre(m);
    m.rayAX = -m.ctNow;
    m.rayBX = m.ctNow;
    DrawFrame(m);
    FrameDelay(kFrameDelay);
  }
  const float p = m.ctNow - 1;
  s.line(-m.S, p, m.S, p, kErase);
  m.diagram.ring(0, p, kErase);
  m.diagram.ring(m.centreX, p, kErase);
  s.line(m.rayAX, p, m.rayBX, p, kErase);
}

// Pulse A turned back at the first return point, pulse B still on its way out (for beta < 0
// the two exchange pulses here).
void FirstPulseBack(MovingClockAtRest& m) {
  Screen& s = screen();
  for (m.ctNow = m.firstTurnTime; m.ctNow <= m.secondTurnTime; m.ctNow += 1) {
    const float p = m.ctNow - 1;
    EraseLastFrame(m, p);
    LeaveCentreAndTrail(m, p);
    m.diagram.baseLines(kDarkGrey);
    MoveCentre(m);
    if (m.beta > 0) {
      m.rayAX = static_cast<float>(m.since(m.firstTurnTime) + m.firstTurnX);
      m.rayBX = m.ctNow;
    } else {
      m.rayAX = static_cast<float>(m.firstTurnX - m.since(m.firstTurnTime));
      m.rayBX = -m.ctNow;
    }
    // In this phase the pulses come before the world lines.
    DrawPresent(m);
    DrawPulses(m);
    DrawWorldLines(m);
    DrawMarks(m);
    FrameDelay(kFrameDelay);
  }
  const float p = m.ctNow - 1;
  s.line(-m.S, p, m.S, p, kErase);
  m.diagram.ring(0, p, kErase);
  s.line(m.rayAX, p, m.rayBX, p, kErase);
}

// Both pulses turned back towards the centre, up to the tick.
void BothPulsesBack(MovingClockAtRest& m) {
  const float tick = m.firstTurnTime + m.secondTurnTime;
  for (m.ctNow = m.secondTurnTime; m.ctNow <= tick; m.ctNow += 1) {
    const float p = m.ctNow - 1;
    EraseLastFrame(m, p);
    m.diagram.baseLines(kDarkGrey);
    LeaveCentreAndTrail(m, p);
    MoveCentre(m);
    if (m.beta > 0) {
      m.rayAX = static_cast<float>(m.since(m.firstTurnTime) + m.firstTurnX);
      m.rayBX = static_cast<float>(m.secondTurnX - m.since(m.secondTurnTime));
    } else {
      m.rayAX = static_cast<float>(m.firstTurnX - m.since(m.firstTurnTime));
      m.rayBX = static_cast<float>(m.since(m.secondTurnTime) + m.secondTurnX);
    }
    DrawFrame(m);
    FrameDelay(kFrameDelay);
  }
}

// The rest frame puts the two return events at different moments, and the tick later than the
// clock's own.
void ShowRestFrameMoments(const MovingClockAtRest& m) {
  Screen& s = screen();
  const float tick = m.firstTurnTime + m.secondTurnTime;
  const float p = m.ctNow - 1;
  m.diagram.mark(m.rayAX, kErase);
  m.diagram.mark(m.rayBX, kErase);
  m.diagram.ring(0, p, kErase);
  m.diagram.ring(m.centreX, p, kErase);
  m.diagram.baseLines(kDarkGrey);
  s.line(m.firstTurnX, m.firstTurnTime, 0, m.firstTurnTime, kDarkGrey);
  s.line(m.secondTurnX, m.secondTurnTime, 0, m.secondTurnTime, kDarkGrey);
  s.line(0, tick, m.centreX, tick, kDarkGrey);
  m.diagram.xAxis(kCyan);
  s.line(0, 0, 0, p, kLightCyan);
  m.diagram.spaceLine(kCyan);
  s.line(0, 0, m.centreX, p, kLightGreen);
  m.diagram.mark(0, kLightCyan);
  m.diagram.mark(m.centreX, kLightGreen);
  s.setTextColor(kLightCyan);
  PrintAt(2, kTimeLabelColumn, kTimeLabel);
  PrintAt(15, kSpaceLabelColumn, kSpaceLabel);
  PrintAt(21, kSpaceLabelColumn, kSpaceLabel);
}

// ---- The clock at rest seen in motion ----

// The clock at rest computed in the moving frame, at the moving frame's time movingTime: the
// pulses' positions in that frame and, transformed into the diagram, the pulses, the moving
// observer and the rest clock's centre. Pulse A is the one turned back first.
//
// The clock at rest has half-length Rc whichever way the other frame moves: the picture is
// computed for the speed |beta| and, for beta < 0, drawn as its mirror image (x to -x).
struct RestClockInMotion {
  explicit RestClockInMotion(const VelocityFrame& frame)
      : diagram(frame.scale),
        signedBeta(frame.beta),
        beta(std::fabs(frame.beta)),
        mirror(frame.beta < 0 ? -1.0f : 1.0f),
        Rc(frame.contractedRadius) {}

  const ClockDiagram diagram;
  const float S = diagram.scale();
  const float signedBeta;  // the moving frame's velocity, for its axis labels
  const float beta;
  const float mirror;  // applied to every x in the diagram
  const double b = beta;
  const float gamma = GammaOf(beta);
  const double g = gamma;
  const double Rc;
  // In the moving frame the clock at rest moves with -beta: the pulse towards its rear return
  // point, the right one, is turned back first.
  const float firstTurnX = static_cast<float>(Rc / ((1 + b) * g));
  const float firstTurnTime = static_cast<float>(Rc / ((1 + b) * g));
  const float secondTurnX = static_cast<float>(-Rc / ((1 - b) * g));
  const float secondTurnTime = static_cast<float>(Rc / ((1 - b) * g));
  // A hundredth of one tick per frame.
  const float timeStep =
      static_cast<float>((static_cast<double>(firstTurnTime) + secondTurnTime) * static_cast<double>(0.01f));
  float movingTime = 0;
  float restCentrePos = 0;
  float rayAPos = 0, rayBPos = 0;
  float restCentreT = 0;
  float observerX = 0, observerT = 0;
  DiagramEvent rayA, rayB;
  // The moving frame's lines of simultaneity through the two return events, from the observer.
  DiagramEvent firstTurnLineFrom, firstTurnLineTo, secondTurnLineFrom, secondTurnLineTo;

  double since(float turnTime) const { return static_cast<double>(movingTime) - turnTime; }
};

void EraseFrame(const RestClockInMotion& r) {
  screen().line(r.rayA.x, r.rayA.ct, r.rayB.x, r.rayB.ct, kErase);
  r.diagram.mark(r.observerX, kErase);
  r.diagram.mark(r.rayA.x, kErase);
  r.diagram.mark(r.rayB.x, kErase);
}

// With the previous frame's values.
void DrawWorldLines(const RestClockInMotion& r) {
  screen().line(0, 0, r.observerX, r.observerT, kGreen);  // the moving observer
  screen().line(0, 0, 0, r.restCentreT, kCyan);           // the rest clock's centre
}

void DrawPulses(const RestClockInMotion& r) {
  screen().point(r.rayA.x, r.rayA.ct, kYellow);
  screen().point(r.rayB.x, r.rayB.ct, kYellow);
}

// From the moving frame's positions at movingTime into the diagram, mirrored for beta < 0.
void Transform(RestClockInMotion& r) {
  r.restCentrePos = static_cast<float>(-r.b * r.movingTime);
  r.restCentreT = static_cast<float>((static_cast<double>(r.restCentrePos) * r.b + r.movingTime) * r.g);
  r.observerX = r.mirror * static_cast<float>((static_cast<double>(r.movingTime) * r.b) * r.g);
  r.observerT = static_cast<float>(static_cast<double>(r.movingTime) * r.g);
  r.rayA = SeenFromRest(r.rayAPos, r.movingTime, r.beta, r.gamma);
  r.rayB = SeenFromRest(r.rayBPos, r.movingTime, r.beta, r.gamma);
  r.rayA.x *= r.mirror;
  r.rayB.x *= r.mirror;
}

void DrawMarks(const RestClockInMotion& r) {
  r.diagram.mark(r.observerX, kMovingColor);
  r.diagram.mark(r.rayA.x, kYellow);
  r.diagram.mark(r.rayB.x, kYellow);
  r.diagram.mark(0, kLightCyan);
}

// The moving frame's present moment, slope beta.
void DrawPresent(const RestClockInMotion& r) { screen().line(r.rayA.x, r.rayA.ct, r.rayB.x, r.rayB.ct, kDarkGrey); }

// A frame of the first two phases: the previous frame's figures first, then the pulses placed
// for the new moment are transformed and drawn.
void BeginOutwardFrame(const RestClockInMotion& r) {
  EraseFrame(r);
  r.diagram.baseLines(kDarkGrey);
  DrawWorldLines(r);
  DrawPulses(r);
}

void EndOutwardFrame(RestClockInMotion& r) {
  Transform(r);
  DrawPresent(r);
  DrawMarks(r);
  FrameDelay(kFrameDelay);
}

// Both pulses on their way out, a hundredth of a tick a frame; ends when pulse B reaches the
// first return point, which the line from the moving observer keeps.
void PulsesOut(RestClockInMotion& r) {
  for (r.movingTime = 0; r.movingTime <= r.firstTurnTime; r.movingTime += r.timeStep) {
    BeginOutwardFrame(r);
    r.rayAPos = -r.movingTime;
    r.rayBPos = r.movingTime;
    EndOutwardFrame(r);
  }
  r.firstTurnLineFrom = {r.observerX, r.observerT};
  r.firstTurnLineTo = r.rayB;
}

// From here on A names the pulse that was B, turned back at the first return point; ends when
// pulse B reaches the second return point.
void FirstPulseBack(RestClockInMotion& r) {
  for (r.movingTime = r.firstTurnTime; r.movingTime <= r.secondTurnTime; r.movingTime += r.timeStep) {
    BeginOutwardFrame(r);
    r.rayAPos = static_cast<float>(r.firstTurnX - r.since(r.firstTurnTime));
    r.rayBPos = -r.movingTime;
    EndOutwardFrame(r);
  }
  const float p = r.observerT - 1;
  screen().line(-r.S, p, r.S, p, kErase);
  r.secondTurnLineFrom = {r.observerX, r.observerT};
  r.secondTurnLineTo = r.rayB;
}

// Both pulses turned back, up to the tick.
void BothPulsesBack(RestClockInMotion& r) {
  Screen& s = screen();
  const float tick = r.firstTurnTime + r.secondTurnTime;
  for (r.movingTime = r.secondTurnTime; r.movingTime <= tick; r.movingTime += r.timeStep) {
    const float p = r.observerT - 1;
    EraseFrame(r);
    r.diagram.ring(0, r.restCentreT, kErase);
    r.diagram.ring(r.observerX, r.observerT, kErase);
    s.line(r.rayA.x, p, r.rayB.x, p, kErase);
    r.diagram.baseLines(kDarkGrey);
    DrawWorldLines(r);
    DrawPulses(r);
    r.rayAPos = static_cast<float>(r.firstTurnX - r.since(r.firstTurnTime));
    r.rayBPos = static_cast<float>(r.since(r.secondTurnTime) + r.secondTurnX);
    Transform(r);
    DrawPresent(r);
    DrawPulses(r);
    DrawMarks(r);
    FrameDelay(kFrameDelay);
  }
}

// The moving frame's lines of simultaneity through the two return events and through the tick.
void ShowMovingFrameMoments(const RestClockInMotion& r) {
  Screen& s = screen();
  r.diagram.mark(r.rayA.x, kErase);
  r.diagram.mark(r.rayB.x, kErase);
  r.diagram.ring(0, r.restCentreT, kErase);
  r.diagram.ring(r.observerX, r.observerT, kErase);
  r.diagram.baseLines(kDarkGrey);
  s.line(r.firstTurnLineFrom.x, r.firstTurnLineFrom.ct, r.firstTurnLineTo.x, r.firstTurnLineTo.ct, kDarkGrey);
  s.line(r.secondTurnLineFrom.x, r.secondTurnLineFrom.ct, r.secondTurnLineTo.x, r.secondTurnLineTo.ct, kDarkGrey);
  s.line(0, r.restCentreT, r.observerX, r.observerT, kDarkGrey);
  s.line(0, 0, 0, r.restCentreT, kLightCyan);
  r.diagram.movingSpaceAxis(r.observerX, r.observerT, kGreen);  // mirrored with observerX
  s.line(0, 0, r.observerX, r.observerT, kLightGreen);
  r.diagram.spaceLine(kGreen);
  r.diagram.mark(0, kLightCyan);
  r.diagram.mark(r.observerX, kMovingColor);
  PrintMovingAxisLabels(r.signedBeta);
  PrintAt(21, kSpaceLabelColumn, kMovingSpaceLabel);
}

}  // namespace

void MovingClockSeenAtRestDemo(const VelocityFrame& frame) {
  screen().clear();
  MovingClockAtRest clock(frame);
  const LightClockTexts& texts = catalogue().lightClocks;
  ShowCaption(texts.movingSeenAtRest, texts.movingSeenAtRestColor);
  PulsesOut(clock);
  FirstPulseBack(clock);
  BothPulsesBack(clock);
  ShowRestFrameMoments(clock);
  PublishScreen("moving clock seen at rest");
  PublishValue("gamma", GammaOf(clock.beta));
  PublishValue("Rc", clock.Rc);
  PublishDrawnLength("first turn", clock.firstTurnTime, DrawnAlong::Ct);
  PublishDrawnLength("second turn", clock.secondTurnTime, DrawnAlong::Ct);
  PublishDrawnLength("moving tick", static_cast<double>(clock.firstTurnTime) + clock.secondTurnTime, DrawnAlong::Ct);
  const double ownTick = 2 * clock.Rc * static_cast<double>(GammaOf(clock.beta));  // 2R
  PublishValue("own tick", ownTick);
  PublishValue("tick ratio", (static_cast<double>(clock.firstTurnTime) + clock.secondTurnTime) / ownTick);
  WaitForSpace();
}

void RestClockSeenMovingDemo(const VelocityFrame& frame) {
  screen().clear();
  RestClockInMotion clock(frame);
  const LightClockTexts& texts = catalogue().lightClocks;
  ShowCaption(texts.restSeenMoving, texts.restSeenMovingColor);
  PulsesOut(clock);
  FirstPulseBack(clock);
  BothPulsesBack(clock);
  ShowMovingFrameMoments(clock);
  PublishScreen("rest clock seen moving");
  PublishValue("gamma", clock.gamma);
  PublishValue("Rc", clock.Rc);
  PublishValue("rest first turn", clock.firstTurnTime);
  PublishValue("rest second turn", clock.secondTurnTime);
  PublishValue("rest tick in moving time", static_cast<double>(clock.firstTurnTime) + clock.secondTurnTime);
  PublishValue("rest own tick", 2 * clock.Rc);
  PublishValue("rest tick ratio", (static_cast<double>(clock.firstTurnTime) + clock.secondTurnTime) / (2 * clock.Rc));
  WaitForSpace();
}

}  // namespace orvelt
