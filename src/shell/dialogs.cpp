#include "shell/dialogs.h"

#include <cmath>

#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/moving_frame.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

bool VelocityInRange(float beta) {
  const float magnitude = std::fabs(beta);
  return !(magnitude < 0.1f) && !(magnitude > 0.9f);
}

void EnterVelocity() {
  const ShellTexts& texts = catalogue().shell;
  screen().clear();
  PrintAt(3, 15, texts.banner, kLightCyan);
  PrintAt(5, 15, kCreditLine, kYellow);
  screen().setTextColor(kLightCyan);
  PlayCue(CueAsk);
  screen().locate(8, 1);
  sharedState.beta = platform().inputNumber(texts.velocityPrompt);
  if (!VelocityInRange(sharedState.beta)) return;
  const double beta = sharedState.beta;
  sharedState.unitRadius = static_cast<float>(std::fabs(beta) * 20 + 30);
  sharedState.contractedRadius = static_cast<float>(std::sqrt(1 - beta * beta) * sharedState.unitRadius);
  sharedState.scale = 150;
  screen().clear();
  SetStandardWindow();
  PlayCue(CueGo);
}

void WaitForSpace() {
  const ShellTexts& texts = catalogue().shell;
  while (true) {
    PrintAt(28, 1, texts.spacePrompt, kLightCyan);
    PlayCue(CueBeep);
    platform().waitForKeyPress();
    if (platform().takeKey() == " ") break;
  }
  PrintAt(28, 1, kSpacePromptEraser, kLightCyan);
}

void ShowCaption() {
  screen().setTextColor(sharedState.captionColor);
  PrintAt(1, 1, sharedState.caption);
}

void ShowCaption(std::string_view caption, int color) {
  sharedState.caption = std::string(caption);
  sharedState.captionColor = static_cast<std::int16_t>(color);
  ShowCaption();
}

}  // namespace orvelt
