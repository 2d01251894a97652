// Still pictures of light clocks over several ticks, each tick a diamond of two light pulses,
// crossed by one frame's lines of simultaneity at every half tick: first each clock with its
// own frame's lines, then each clock with the other frame's.
#include <cmath>
#include <utility>

#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/dialogs.h"
#include "shell/echo_layer.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace lightclocks;

namespace {

// Ticks -2 to 1 of each clock (one more on the last screen), and of the fifty sub-steps of a
// tick those that carry a line of simultaneity: 0 and 25.
constexpr float kFirstTick = -2;
constexpr float kLastTick = 1;
constexpr float kSubSteps = 50;
constexpr float kLastSubStep = 49;
constexpr float kHalfTickStep = 25;

// What every picture reads of the frame: scale S, the clock sizes R and Rc and the velocity beta.
struct ClockSizes {
  explicit ClockSizes(const VelocityFrame& frame)
      : S(frame.scale), R(frame.unitRadius), Rc(frame.contractedRadius), beta(frame.beta) {}

  double S;
  double R;
  double Rc;
  double beta;
  // One tick of the moving clock in the diagram.
  float movingPeriod() const { return static_cast<float>(Rc / (1 - beta) + Rc / (1 + beta)); }
  float restPeriod() const { return static_cast<float>(2 * R); }
};

// The pulses of the clock at rest during tick k: out to both return points and back.
void RestDiamond(const ClockSizes& z, float k) {
  const double c = static_cast<float>(k * 2 * z.R);  // the tick starts at ct = c, kept in single precision
  Screen& s = screen();
  s.line(0, static_cast<float>(c), static_cast<float>(z.R), static_cast<float>(c + z.R), kYellow);
  s.lineTo(0, static_cast<float>(c + 2 * z.R), kYellow);
  s.lineTo(static_cast<float>(-z.R), static_cast<float>(c + z.R), kYellow);
  s.lineTo(0, static_cast<float>(c), kYellow);
}

// The pulses of the moving clock during tick k: the right-hand one reaches its return point
// after Rc/(1 - beta), the left-hand one after Rc/(1 + beta).
void MovingDiamond(const ClockSizes& z, float period, float k) {
  const double P = period;
  const double c = static_cast<float>(static_cast<double>(k) * P);  // likewise
  const double ahead = z.Rc / (1 - z.beta), behind = z.Rc / (1 + z.beta);
  Screen& s = screen();
  s.line(static_cast<float>(c * z.beta), static_cast<float>(c), static_cast<float>(c * z.beta + ahead),
         static_cast<float>(c + ahead), kYellow);
  s.lineTo(static_cast<float>((c + P) * z.beta), static_cast<float>(c + P), kYellow);
  s.lineTo(static_cast<float>(c * z.beta - behind), static_cast<float>(c + behind), kYellow);
  s.lineTo(static_cast<float>(c * z.beta), static_cast<float>(c), kYellow);
}

void RestReturnPoints(const ClockSizes& z) {
  const auto S = static_cast<float>(z.S), R = static_cast<float>(z.R);
  screen().line(-R, -S, -R, S, kLightGrey);
  screen().line(R, -S, R, S, kLightGrey);
}

void MovingReturnPoints(const ClockSizes& z) {
  const double Sb = z.S * z.beta;
  const auto S = static_cast<float>(z.S);
  screen().line(static_cast<float>(-Sb - z.Rc), -S, static_cast<float>(Sb - z.Rc), S, kLightGrey);
  screen().line(static_cast<float>(-Sb + z.Rc), -S, static_cast<float>(Sb + z.Rc), S, kLightGrey);
}

void RestDiamonds(const ClockSizes& z, float lastTick) {
  for (float k = kFirstTick; k <= lastTick; k += 1) RestDiamond(z, k);
}

void MovingDiamonds(const ClockSizes& z) {
  const float period = z.movingPeriod();
  for (float k = kFirstTick; k <= kLastTick; k += 1) MovingDiamond(z, period, k);
}

// Calls `line(moment(k, j))` for the ticks k = -2 to 1 and the sub-steps j = 0 and 25 of each:
// a moment at every half tick.
template <typename Moment, typename Line>
void EveryHalfTick(Moment moment, Line line) {
  for (float k = kFirstTick; k <= kLastTick; k += 1)
    for (float j = 0; j <= kLastSubStep; j += kHalfTickStep) line(moment(k, j));
}

// Rounds down to a multiple of 5, so that the chosen times read easily.
double DownToFive(double value) { return 5 * std::floor(value / 5); }

// The sonar story of simultaneity: the moving observer pings a far event ahead of it and gets the
// echo; the event is simultaneous, for that observer, with the midpoint of ping and echo on its own
// world line. The times are chosen in the observer's own time within what the window shows of its
// world line: the midpoint at a quarter of it, the event's radar distance at 0.65 of it, so that
// ping, event and echo all lie in the window at every velocity.
void DrawSimultaneityEcho(const VelocityFrame& frame) {
  const LightClockTexts& texts = catalogue().lightClocks;
  const double beta = frame.beta, s = frame.scale;
  const double gamma = 1 / std::sqrt(1 - beta * beta);
  const double ownTimeShown = s / gamma;  // the moving observer's own time from the origin to the window's top
  const double midpoint = DownToFive(0.25 * ownTimeShown), distance = DownToFive(0.65 * ownTimeShown);
  const double direction = beta < 0 ? -1 : 1;
  // An event of the moving observer's own time t: on its world line x = beta*ct.
  const auto own = [&](double t) { return std::pair{gamma * beta * t, gamma * t}; };
  const double t1 = midpoint - distance, t2 = midpoint + distance;
  const auto [sentX, sentCt] = own(t1);
  const auto [backX, backCt] = own(t2);
  const auto [midX, midCt] = own(midpoint);
  // The event at the moving frame's x' = distance (ahead) and ct' = midpoint.
  const double eventX = gamma * (direction * distance + beta * midpoint);
  const double eventCt = gamma * (midpoint + beta * direction * distance);
  DrawLight(sentX, sentCt, eventX, eventCt);
  DrawLight(eventX, eventCt, backX, backCt);
  screen().line(static_cast<float>(midX), static_cast<float>(midCt), static_cast<float>(eventX),
                static_cast<float>(eventCt), kEchoEventColor);
  MarkEvent(sentX, sentCt);
  MarkEvent(backX, backCt);
  MarkEvent(midX, midCt);
  MarkEvent(eventX, eventCt);

  // The numbers in the upper quarter on the side the moving clock leans away from.
  const int column = beta > 0 ? 1 : 43;
  const std::string_view rows[] = {texts.echoOwnTime,       texts.echoSent,  texts.echoBack,
                                   texts.echoRadarTime,     texts.echoRadarDistance, texts.echoEvent,
                                   texts.echoMidpoint,      texts.echoSlope};
  static constexpr EchoSlot kSlots[] = {{"t1", 2},     {"t2", 2},      {"time", 2},  {"distance", 2},
                                        {"eventX", 2}, {"eventCt", 2}, {"midX", 2},  {"midCt", 2},
                                        {"slope", 3}};
  const double values[] = {t1, t2, (t1 + t2) / 2, (t2 - t1) / 2, eventX, eventCt, midX, midCt,
                           (eventCt - midCt) / (eventX - midX)};
  PrintEchoRows(3, column, rows, kSlots, values);
}

}  // namespace

void SimultaneityDemo(const VelocityFrame& frame) {
  const LightClockTexts& texts = catalogue().lightClocks;
  const ClockSizes z(frame);
  Screen& s = screen();

  // The clock at rest with the rest frame's lines of simultaneity.
  s.clear();
  DrawRestTimeAxis(z.S, kLightCyan);
  RestReturnPoints(z);
  float period = z.restPeriod();  // tick k starts at ct = k*period
  RestDiamonds(z, kLastTick);
  ShowCaption(texts.simultaneityAtRest, kLightCyan);
  EveryHalfTick(
      [&](float k, float j) {
        return static_cast<float>((static_cast<double>(j) / kSubSteps + k) * static_cast<double>(period));
      },
      [&](float y) { s.line(static_cast<float>(-z.R), y, static_cast<float>(z.R), y, kDarkGrey); });
  DrawRestAxes(z.S, kLightCyan);
  PrintRestAxisLabels(kLightCyan);
  PublishScreen("simultaneity at rest");
  PublishDrawnLength("rest tick", z.restPeriod(), DrawnAlong::Ct);
  PublishDrawnLength("half tick", z.restPeriod() / 2.0, DrawnAlong::Ct);
  WaitForSpace();

  // The moving clock with the moving frame's lines: each centred on the clock's centre and
  // reaching from one return point's world line to the other.
  s.clear();
  DrawRestAxes(z.S, kCyan);
  DrawMovingTimeAxis(z.beta, z.S, kLightGreen);
  MovingReturnPoints(z);
  period = z.movingPeriod();
  MovingDiamonds(z);
  ShowCaption(texts.simultaneityMoving, kLightGreen);
  const float h = static_cast<float>(z.R / std::sqrt(1 - z.beta * z.beta));
  EveryHalfTick(
      [&](float k, float j) {
        return static_cast<float>((static_cast<double>(j) / kSubSteps + k) * static_cast<double>(period));
      },
      [&](float y) {
        const double t = y, half = h;
        s.line(static_cast<float>(-half + t * z.beta), static_cast<float>(-half * z.beta + t),
               static_cast<float>(t * z.beta + half), static_cast<float>(half * z.beta + t), kDarkGrey);
      });
  DrawMovingAxes(z.beta, z.S, kLightGreen);
  PrintMovingAxisLabels(frame.beta);
  PublishScreen("simultaneity moving");
  PublishValue("gamma", GammaOf(static_cast<float>(z.beta)));
  PublishValue("slope", z.beta);
  PublishDrawnLength("moving tick", z.movingPeriod(), DrawnAlong::Ct);
  PublishValue("rest tick", z.restPeriod());
  PublishValue("tick ratio", static_cast<double>(z.movingPeriod()) / z.restPeriod());
  PublishValue("line half-width", h);
  WaitForSpace(EchoLayer<DrawSimultaneityEcho>(frame));
}

void MutualClocksDemo(const VelocityFrame& frame) {
  const LightClockTexts& texts = catalogue().lightClocks;
  const ClockSizes z(frame);
  Screen& s = screen();
  // The captions of the clocks seen from the other frame, here in the same colours in both editions.
  constexpr int kMovingSeenAtRestColor = kCyan;
  constexpr int kRestSeenMovingColor = kGreen;

  // The moving clock crossed by the rest frame's lines of simultaneity.
  s.clear();
  DrawMovingTimeAxis(z.beta, z.S, kGreen);
  MovingReturnPoints(z);
  MovingDiamonds(z);
  float period = z.restPeriod();
  float d = static_cast<float>(static_cast<double>(period) / kSubSteps);
  ShowCaption(texts.movingSeenAtRest, kMovingSeenAtRestColor);
  const auto moment = [&](float k, float j) {
    return static_cast<float>(static_cast<double>(k) * period + static_cast<double>(j) * d);
  };
  EveryHalfTick(moment, [&](float y) {
    const double t = y;
    s.line(static_cast<float>(t * z.beta - z.Rc), y, static_cast<float>(t * z.beta + z.Rc), y, kDarkGrey);
  });
  DrawRestAxes(z.S, kLightCyan);
  PrintRestAxisLabels(kLightCyan);
  PublishScreen("mutual clocks at rest");
  PublishDrawnLength("moving tick", z.movingPeriod(), DrawnAlong::Ct);
  PublishDrawnLength("rest tick", z.restPeriod(), DrawnAlong::Ct);
  PublishValue("tick ratio", static_cast<double>(z.movingPeriod()) / z.restPeriod());
  WaitForSpace();

  // The clock at rest crossed by the moving frame's lines, cut at its return points. Five ticks
  // here: the fifth shows as long as it starts inside the window.
  s.clear();
  DrawRestAxes(z.S, kCyan);
  RestReturnPoints(z);
  RestDiamonds(z, kLastTick + 1);
  period = z.movingPeriod();
  d = static_cast<float>(static_cast<double>(period) / kSubSteps);
  ShowCaption(texts.restSeenMoving, kRestSeenMovingColor);
  EveryHalfTick(moment, [&](float y) {
    const double t = y;
    s.line(static_cast<float>(-z.R), static_cast<float>(((-z.R - t * z.beta) * z.beta) + t), static_cast<float>(z.R),
           static_cast<float>(((z.R - t * z.beta) * z.beta) + t), kDarkGrey);
  });
  DrawMovingAxes(z.beta, z.S, kLightGreen);
  PrintMovingAxisLabels(frame.beta);
  PublishScreen("mutual clocks moving");
  PublishValue("gamma", GammaOf(static_cast<float>(z.beta)));
  PublishDrawnLength("rest tick", z.restPeriod(), DrawnAlong::Ct);
  // The moving frame's lines cross the ct axis (1 - beta^2) times their spacing on its time axis apart.
  PublishDrawnLength("lines apart", static_cast<double>(z.movingPeriod()) / 2 * (1 - z.beta * z.beta), DrawnAlong::Ct);
  PublishValue("half tick", z.R);
  PublishValue("slope", z.beta);
  WaitForSpace();
}

}  // namespace orvelt
