// Menu item 9: an object of proper length L0 passes an observer at rest. Measured, it has the
// contracted length L; seen, it is longer while it comes (L/(1 - beta)) and shorter while it goes
// (L/(1 + beta)), because the light reaching the observer at once left its two ends at different
// moments.
#include <cmath>
#include <cstdint>
#include <optional>

#include "demos/watching/passing_animation.h"
#include "demos/watching/watching_demos.h"
#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kPromptColor = kLightCyan;

// The legend screen: each line in the colour of the figure it names.
void ShowLegend(const WatchingTexts& texts) {
  screen().clear();
  PrintAt(3, 15, texts.banner, kLightCyan);
  PrintAt(5, 29, texts.subtitle, kLightGrey);
  PrintAt(9, 1, texts.legendSpacetime, kCyan);
  PrintAt(11, 1, texts.legendAxis, kLightGrey);
  PrintAt(13, 1, texts.legendObserver, kYellow);
  PrintAt(15, 1, texts.legendMeasured, kLightGreen);
  PrintAt(17, 1, texts.legendLight, kWhite);
  PrintAt(19, 1, texts.legendSeen, kLightRed);
}

// The velocity, from here on without its sign, and the proper length; false when the length lies
// outside 0 to 100.
bool AskProperLength(const WatchingTexts& texts, float beta, MeasureWatchLocals& m) {
  Screen& s = screen();
  s.locate(22, 1);
  s.setTextColor(kPromptColor);
  PlayCue(CueAsk);
  m.beta = std::fabs(beta);
  s.printUsing(texts.velocityLine, m.beta);
  s.newLine();
  m.properLength = platform().inputNumber(texts.lengthPrompt);
  return !(m.properLength > kLongestLength) && !(m.properLength < 0);
}

// The trail menu under the length prompt, and the choice: anything but 1, 2 or 3 is no trail.
std::int16_t AskTrailMode(const WatchingTexts& texts) {
  Screen& s = screen();
  s.setTextColor(kWhite);
  s.print(texts.trailLight);
  s.setTextColor(kLightRed);
  s.print(texts.trailWatch);
  s.setTextColor(kLightGreen);
  s.print(texts.trailRod);
  s.setTextColor(kWhite);
  s.print(texts.trailNone);
  // The prompt stands beside the menu's second line, wherever line input left the cursor.
  s.setTextColor(kPromptColor);
  s.locate(s.row() - 3, 52);
  const std::int16_t trailMode = platform().inputInteger(texts.trailPrompt);
  return trailMode >= 1 && trailMode <= kLastTrail ? trailMode : kNoTrail;
}

void SetDerivedValues(MeasureWatchLocals& m) {
  const double beta = m.beta;
  m.measuredLength = static_cast<float>(std::sqrt(1 - beta * beta) * m.properLength);
  m.scale = kStandardScale;
  m.regressionEnd = static_cast<float>(2.5f * static_cast<double>(m.measuredLength) / beta);
  if (m.regressionEnd < m.scale) m.regressionEnd = m.scale;
  m.baselineY = static_cast<float>(-0.87f * static_cast<double>(m.scale));
  m.seenBoxTop = m.baselineY - 5;
  m.rodBoxBottom = m.baselineY + 5;
}

// The seen length of the approach beside the observer, and the table of lengths and velocities
// over the labels of the two views.
void ShowResults(const WatchingTexts& texts, const MeasureWatchLocals& m) {
  Screen& s = screen();
  const double beta = m.beta, length = m.measuredLength;
  s.box(0, m.seenBoxTop, static_cast<float>(-length / (1 - beta)), m.seenBoxTop - 6, kBrown);

  s.locate(1, 1);
  s.setTextColor(kLightCyan);
  s.print(texts.lengthsHeading);
  s.setTextColor(kYellow);
  s.printUsing(texts.properLength, m.properLength);
  s.setTextColor(kLightGreen);
  s.printUsing(texts.rodLength, length);
  s.setTextColor(kBrown);
  s.printUsing(texts.watchApproachLength, length / (1 - beta));
  s.setTextColor(kLightRed);
  s.printUsing(texts.watchRegressionLength, length / (1 + beta));
  s.newLine();
  s.setTextColor(kLightCyan);
  s.print(texts.velocitiesHeading);
  s.setTextColor(kLightGreen);
  s.printUsing(texts.motion, beta);
  s.setTextColor(kBrown);
  s.printUsing(texts.watchApproachSpeed, beta / (1 - beta));
  s.setTextColor(kLightRed);
  s.printUsing(texts.watchRegressionSpeed, beta / (1 + beta));
  s.newLine();
}

}  // namespace

void MeasureWatchDemo() {
  const WatchingTexts& texts = catalogue().watching;
  MeasureWatchLocals m;
  m.timeStep = 2;
  Platform::LoopRestart round;
  while (true) {
    screen().clear();
    KeepRoundRestartPoint(round, m);
    const std::optional<VelocityFrame> frame = EnterVelocity();
    if (!frame) return;
    screen().clear();
    WatchSpacesDiagram(*frame);  // with the signed velocity

    ShowLegend(texts);
    if (!AskProperLength(texts, frame->beta, m)) {
      PublishRefused("length", m.properLength);
      PlayCue(CueBeep);
      return;
    }
    m.trailMode = AskTrailMode(texts);
    SetDerivedValues(m);
    RunPassingAnimation(m);
    ShowResults(texts, m);
    PublishInput("length", m.properLength);
    PublishInput("trail", m.trailMode);
    PublishScreen("measure and watch");
    const double beta = m.beta, measured = m.measuredLength;
    PublishValue("gamma", 1 / std::sqrt(1 - beta * beta));
    PublishValue("proper length", m.properLength);
    PublishDrawnLength("measured", measured, DrawnAlong::X);
    PublishDrawnLength("seen approaching", measured / (1 - beta), DrawnAlong::X);
    PublishValue("seen receding", measured / (1 + beta));
    PublishValue("speed", beta);
    PublishValue("seen speed approaching", beta / (1 - beta));
    PublishValue("seen speed receding", beta / (1 + beta));
    WaitForSpace();
  }
}

}  // namespace orvelt
