#include "shell/dialogs.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/moving_frame.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

bool VelocityInRange(float beta) {
  const float magnitude = std::fabs(beta);
  return !(magnitude < 0.1f) && !(magnitude > 0.9f);
}

std::optional<VelocityFrame> EnterVelocity() {
  const ShellTexts& texts = catalogue().shell;
  screen().clear();
  PrintAt(3, 15, texts.banner, kLightCyan);
  PrintAt(5, 15, kCreditLine, kYellow);
  screen().setTextColor(kLightCyan);
  PlayCue(CueAsk);
  screen().locate(8, 1);
  VelocityFrame frame;
  frame.beta = platform().inputNumber(texts.velocityPrompt);
  if (!VelocityInRange(frame.beta)) {
    // 0 is the way back to the menu; anything else out of range was meant as a velocity.
    if (frame.beta != 0) PublishRefused("beta", frame.beta);
    return std::nullopt;
  }
  PublishInput("beta", frame.beta);
  const double beta = frame.beta;
  frame.unitRadius = static_cast<float>(std::fabs(beta) * 20 + 30);
  frame.contractedRadius = static_cast<float>(std::sqrt(1 - beta * beta) * frame.unitRadius);
  frame.scale = kStandardScale;
  screen().clear();
  SetStandardWindow(frame.scale);
  PlayCue(CueGo);
  return frame;
}

namespace {

// The screen without the layer while a wait shows its layer: kept here, so that the wait itself
// holds nothing to clean up; a wait left while its layer was shown leaves it to the next.
std::optional<Screen> plainScreen;
std::optional<Screen>& PlainScreen() { return plainScreen; }

// The echo layer's toggle at a wait: e or E draws it, or takes it off by restoring the screen it
// was drawn over.
class EchoToggle final : public Platform::LayerKey {
 public:
  explicit EchoToggle(WaitLayer layer) : layer_(layer) {
    PlainScreen().reset();
    // A run that makes a handout: the screen before its prompt, for the wait's picture with the layer.
    if (layer_ && platform().backend.keepsPublications()) beforePrompt_.emplace(screen());
  }
  bool take(const std::string& key) override {
    if (key.size() != 1 || (key[0] != 'e' && key[0] != 'E')) return false;
    std::optional<Screen>& plain = PlainScreen();
    if (plain) {
      screen().restore(*plain);
      plain.reset();
      if (beforePrompt_) PublishLayer(false);
    } else {
      plain.emplace(screen());
      if (beforePrompt_) {
        // The handout's picture: the layer over the screen without the prompt; then the screen as
        // shown, the layer drawn over the prompt as always.
        screen().restore(*beforePrompt_);
        layer_();
        PublishLayer(true);
        screen().restore(*plain);
      }
      layer_();
    }
    return true;
  }
  void takeOff() {
    std::optional<Screen>& plain = PlainScreen();
    if (plain) screen().restore(*plain);
    plain.reset();
  }

 private:
  WaitLayer layer_;
  std::optional<Screen> beforePrompt_;
};

}  // namespace

void WaitForSpace(WaitLayer layer) {
  const ShellTexts& texts = catalogue().shell;
  platform().animationOver();  // an animation moved on from shows its last frame here
  PublishPicture();
  EchoToggle toggle(layer);
  for (bool first = true;; first = false) {
    PrintAt(28, 1, texts.spacePrompt, kLightCyan);
    PlayCue(CueBeep);
    if (platform().awaitSpace(first, layer ? &toggle : nullptr)) break;
  }
  toggle.takeOff();
  PrintAt(28, 1, kSpacePromptEraser, kLightCyan);
}

void ShowCaption(std::string_view caption, int color) { PrintAt(1, 1, caption, color); }

}  // namespace orvelt
