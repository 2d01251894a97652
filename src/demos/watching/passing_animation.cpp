#include "demos/watching/passing_animation.h"

#include <cmath>

#include "platform/colors.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

// approach: the front end has not reached the observer; crossing: the observer is inside the
// object; regression: the object has gone past.
enum class Phase { kApproach, kCrossing, kRegression };

constexpr int kAxisColor = kCyan;
constexpr int kRestFigureColor = kYellow;  // the observer, the object at rest, the ticks at L0
constexpr int kSpaceLineColor = kLightGrey;
constexpr int kMeasuredLineColor = kGreen;
constexpr int kMeasuredColor = kLightGreen;  // the measured box, the marks of the world lines
constexpr int kSeenColor = kLightRed;
constexpr int kRayColor = kWhite;
constexpr int kNearRayColor = kLightGrey;
constexpr int kLightTrailColor = kLightGrey;
constexpr int kWatchTrailColor = kBrown;
constexpr int kRodTrailColor = kGreen;
constexpr int kLabelColor = kWhite;
constexpr float kObserverRadius = 2;
constexpr float kTick = 3;
constexpr float kBoxHeight = 6;

constexpr std::int16_t kLightTrail = 1, kWatchTrail = 2, kRodTrail = 3;

// The axes, the ticks at L0, the space line with the observer and the object at rest, and the
// numbers of the present frame: drawn after every frame so that no moving figure leaves a hole.
void DrawStaticFigure(const MeasureWatchLocals& m) {
  Screen& s = screen();
  const double scale = m.scale;
  const float right = static_cast<float>(StandardHalfWidth(scale)), left = -right;
  const float L0 = m.properLength, y = m.baselineY;
  s.line(left, 0, right, 0, kAxisColor);
  s.line(0, static_cast<float>(-0.8f * scale), 0, m.scale, kAxisColor);
  s.line(L0, -kTick, L0, kTick, kRestFigureColor);
  s.line(-kTick, L0, kTick, L0, kRestFigureColor);
  s.line(-L0, -kTick, -L0, kTick, kRestFigureColor);
  s.line(left, y, -L0, y, kSpaceLineColor);
  s.line(0, y, right, y, kSpaceLineColor);
  s.line(L0, y - kTick, L0, y + kTick, kRestFigureColor);
  s.box(-L0, y - kTick, 0, y + kTick, kRestFigureColor);
  s.circle(0, y, kObserverRadius, kRestFigureColor);

  PrintRestAxisLabels(kLabelColor);
  PrintAt(28, kSpaceLabelColumn, kSpaceLabel);  // the space line
  s.setTextColor(kMeasuredColor);
  s.locate(19, 74);
  s.printUsing("####", m.rodFrontX);
  s.setTextColor(kSeenColor);
  s.locate(20, 72);
  s.printUsing("######", m.frontEmitX);
  s.setTextColor(kRestFigureColor);
  s.locate(2, 35);
  s.printUsing("####", m.ctNow);
}

// The light that reaches the observer at (0, observerCt), in the form of the phase: the bright
// segment and the one from the nearer end on to the observer. All in colour 0 erases it.
void DrawLightRays(Phase phase, float backX, float backCt, float frontX, float frontCt, float observerCt,
                   int bright, int near) {
  Screen& s = screen();
  switch (phase) {
    case Phase::kApproach:
      s.line(backX, backCt, frontX, frontCt, bright);
      s.lineTo(0, observerCt, near);
      break;
    case Phase::kCrossing:
      s.line(backX, backCt, 0, observerCt, bright);
      s.lineTo(frontX, frontCt, bright);
      break;
    case Phase::kRegression:
      s.line(frontX, frontCt, backX, backCt, bright);
      s.lineTo(0, observerCt, near);
      break;
  }
}

void DrawPreviousRays(const MeasureWatchLocals& m, Phase drawnIn, int bright, int near) {
  DrawLightRays(drawnIn, m.prevBackEmitX, m.prevBackEmitCt, m.prevFrontEmitX, m.prevFrontEmitCt, m.prevCt, bright,
                near);
}

// The object as seen: laid out at the present moment, and as a box under the space line.
void DrawSeenLine(float backX, float frontX, float ct, int color) { screen().line(backX, ct, frontX, ct, color); }
void DrawSeenBox(const MeasureWatchLocals& m, float backX, float frontX, int color) {
  screen().box(backX, m.seenBoxTop, frontX, m.seenBoxTop - kBoxHeight, color);
}

// The object as measured: at the present moment, and as a box over the space line.
void DrawMeasuredLine(const MeasureWatchLocals& m, float frontX, float ct, int color) {
  screen().line(frontX, ct, frontX - m.measuredLength, ct, color);
}
void DrawMeasuredBox(const MeasureWatchLocals& m, float frontX, int color) {
  screen().box(frontX - m.measuredLength, m.rodBoxBottom, frontX, m.rodBoxBottom + kBoxHeight, color);
}

bool PhaseContinues(Phase phase, const MeasureWatchLocals& m) {
  const double ct = m.ctNow, step = m.timeStep;
  switch (phase) {
    case Phase::kApproach: return ct < -step;
    case Phase::kCrossing: return ct < static_cast<double>(m.measuredLength) / m.beta - step;
    case Phase::kRegression: return ct < m.regressionEnd - step;
  }
  return false;
}

// The events on the world lines of the two ends whose light reaches the observer at (0, ctNow):
// from the left (ct - x = ctNow) for an end still coming, from the right for an end gone past.
void ComputeEmissionEvents(Phase phase, MeasureWatchLocals& m) {
  const double beta = m.beta, length = m.measuredLength;
  if (phase == Phase::kApproach) {
    m.frontEmitX = static_cast<float>(m.rodFrontX / (1 - beta));
    m.frontEmitCt = static_cast<float>(m.ctNow / (1 - beta));
    m.backEmitX = static_cast<float>(m.frontEmitX - length / (1 - beta));
    m.backEmitCt = static_cast<float>(m.frontEmitCt - length / (1 - beta));
    return;
  }
  m.frontEmitX = static_cast<float>(m.rodFrontX / (1 + beta));
  m.frontEmitCt = static_cast<float>(m.frontEmitX / beta);
  if (phase == Phase::kCrossing) {
    m.backEmitX = static_cast<float>((m.rodFrontX - length) / (1 - beta));
    m.backEmitCt = static_cast<float>((m.ctNow - length) / (1 - beta));
  } else {
    m.backEmitX = static_cast<float>(m.frontEmitX - length / (1 + beta));
    m.backEmitCt = static_cast<float>(m.frontEmitCt + length / (1 + beta));
  }
}

// True when the picture has run off the top: in the crossing phase once the frame drawn last
// took its front end's light from above the window, in the regression phase for the new frame.
bool RunsOffTheTop(Phase phase, const MeasureWatchLocals& m) {
  switch (phase) {
    case Phase::kApproach: return false;
    case Phase::kCrossing: return std::fabs(m.prevFrontEmitCt) > m.scale;
    case Phase::kRegression: return std::fabs(m.frontEmitCt) > m.scale;
  }
  return false;
}

// The previous frame's figures left behind in a trail colour.
void DrawTrail(Phase phase, const MeasureWatchLocals& m) {
  Screen& s = screen();
  switch (m.trailMode) {
    case kLightTrail:
      if (phase == Phase::kApproach && m.prevBackEmitCt > m.rodBoxBottom)
        s.line(m.prevBackEmitX, m.prevBackEmitCt, m.prevFrontEmitX, m.prevFrontEmitCt, kLightTrailColor);
      if (phase == Phase::kCrossing) DrawPreviousRays(m, phase, kLightTrailColor, kLightTrailColor);
      if (phase == Phase::kRegression && m.prevBackEmitCt < m.scale)
        s.line(m.prevFrontEmitX, m.prevFrontEmitCt, m.prevBackEmitX, m.prevBackEmitCt, kLightTrailColor);
      break;
    case kWatchTrail: DrawSeenLine(m.prevBackEmitX, m.prevFrontEmitX, m.prevCt, kWatchTrailColor); break;
    case kRodTrail: DrawMeasuredLine(m, m.prevRodFrontX, m.prevCt, kRodTrailColor); break;
    default: break;
  }
}

// Marks that stay: green on the world lines of the two ends (at the emission events and at the
// measured ends), light red on the apparent world lines of the seen ends.
void MarkPreviousFrame(const MeasureWatchLocals& m) {
  Screen& s = screen();
  s.point(m.prevBackEmitX, m.prevBackEmitCt, kMeasuredColor);
  s.point(m.prevFrontEmitX, m.prevFrontEmitCt, kMeasuredColor);
  s.point(m.prevRodFrontX, m.prevCt, kMeasuredColor);
  s.point(m.prevRodFrontX - m.measuredLength, m.prevCt, kMeasuredColor);
  s.point(m.prevBackEmitX, m.prevCt, kSeenColor);
  s.point(m.prevFrontEmitX, m.prevCt, kSeenColor);
}

void KeepForNextFrame(MeasureWatchLocals& m) {
  m.prevFrontEmitX = m.frontEmitX;
  m.prevFrontEmitCt = m.frontEmitCt;
  m.prevBackEmitX = m.backEmitX;
  m.prevBackEmitCt = m.backEmitCt;
  m.prevCt = m.ctNow;
  m.prevRodFrontX = m.rodFrontX;
}

// One frame: the previous moving figures erased exactly as they were drawn (their rays in the
// form of the phase `prevPhase` that drew them), the new ones drawn, then trail and marks.
void DrawFrame(Phase phase, Phase prevPhase, MeasureWatchLocals& m) {
  Screen& s = screen();
  s.circle(0, m.prevCt, kObserverRadius, kErase);
  DrawPreviousRays(m, prevPhase, kErase, kErase);
  DrawSeenLine(m.prevBackEmitX, m.prevFrontEmitX, m.prevCt, kErase);
  DrawSeenBox(m, m.prevBackEmitX, m.prevFrontEmitX, kErase);
  DrawMeasuredLine(m, m.prevRodFrontX, m.prevCt, kErase);
  DrawMeasuredBox(m, m.prevRodFrontX, kErase);

  s.circle(0, m.ctNow, kObserverRadius, kRestFigureColor);
  DrawMeasuredLine(m, m.rodFrontX, m.ctNow, kMeasuredLineColor);
  DrawLightRays(phase, m.backEmitX, m.backEmitCt, m.frontEmitX, m.frontEmitCt, m.ctNow, kRayColor, kNearRayColor);
  DrawSeenLine(m.backEmitX, m.frontEmitX, m.ctNow, kSeenColor);
  DrawSeenBox(m, m.backEmitX, m.frontEmitX, kSeenColor);
  DrawMeasuredBox(m, m.rodFrontX, kMeasuredColor);

  DrawTrail(phase, m);
  MarkPreviousFrame(m);
  KeepForNextFrame(m);
}

// Runs one phase; true when the picture ran off the top and the whole animation is over.
// `prevPhase` is the phase that drew the last frame, updated with every frame drawn.
bool RunPhase(Phase phase, Phase& prevPhase, MeasureWatchLocals& m) {
  while (PhaseContinues(phase, m)) {
    m.ctNow += m.timeStep;
    m.rodFrontX = m.beta * m.ctNow;
    ComputeEmissionEvents(phase, m);
    if (RunsOffTheTop(phase, m)) return true;
    DrawFrame(phase, prevPhase, m);
    prevPhase = phase;
    DrawStaticFigure(m);
    FrameDelay(kFrameDelay);
  }
  return false;
}

// Between two phases the last frame's rays go; its emission events stay marked in green.
void ClearRaysBetweenPhases(Phase prevPhase, const MeasureWatchLocals& m) {
  DrawPreviousRays(m, prevPhase, kErase, kErase);
  screen().point(m.prevBackEmitX, m.prevBackEmitCt, kMeasuredColor);
  screen().point(m.prevFrontEmitX, m.prevFrontEmitCt, kMeasuredColor);
}

}  // namespace

void RunPassingAnimation(MeasureWatchLocals& m) {
  const WatchingTexts& texts = catalogue().watching;
  screen().clear();
  SetStandardWindow(m.scale);
  PrintAt(1, 1, texts.measuringLabel, kMeasuredColor);
  screen().newLine();
  screen().setTextColor(kSeenColor);
  screen().print(texts.watchingLabel);

  m.prevFrontEmitX = m.prevFrontEmitCt = m.prevBackEmitX = m.prevBackEmitCt = m.prevCt = 0;
  m.ctNow = static_cast<float>(-0.8f * static_cast<double>(m.scale));

  Phase prevPhase = Phase::kApproach;
  if (RunPhase(Phase::kApproach, prevPhase, m)) return;
  ClearRaysBetweenPhases(prevPhase, m);
  if (RunPhase(Phase::kCrossing, prevPhase, m)) return;
  ClearRaysBetweenPhases(prevPhase, m);
  RunPhase(Phase::kRegression, prevPhase, m);
}

}  // namespace orvelt
