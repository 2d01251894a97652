#pragma once
// The dialogs every item shares: the velocity prompt, the space-bar wait and the caption.
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/velocity_frame.h"

namespace orvelt {

// Banner and velocity prompt. When 0.1 <= |beta| <= 0.9: the light-clock radii, scale = 150, the
// standard window on a cleared screen and CueGo, and the frame. On any other entry nothing more:
// the banner and the prompt stay, and there is no frame.
std::optional<VelocityFrame> EnterVelocity();
// A layer: a drawing function and what it draws from, which lives as long as the wait.
class WaitLayer {
 public:
  WaitLayer() = default;
  WaitLayer(void (*draw)(const void*), const void* on) : draw_(draw), on_(on) {}
  explicit operator bool() const { return draw_ != nullptr; }
  void operator()() const { draw_(on_); }

 private:
  void (*draw_)(const void*) = nullptr;
  const void* on_ = nullptr;
};
// The layer that `Draw(on)` draws: EchoLayer<DrawWorldLineEchoes>(frame).
template <auto Draw, typename T>
WaitLayer EchoLayer(const T& on) {
  return WaitLayer([](const void* p) { Draw(*static_cast<const T*>(p)); }, &on);
}

// " -> SPACE" at row 28 with CueBeep until the space bar (or a key of next) is pressed; then the
// prompt is blanked and the cursor stands at row 29, column 1. Back and Escape leave it by throwing
// (the main loop takes them). With a layer (the echo layer of items 5, 6, 8 and 10), `e` or `E`
// draws it over the screen and again takes it off, the screen and its text grid as before; the
// space bar goes on without it.
void WaitForSpace(WaitLayer layer = {});
// `caption` in `color` at row 1, column 1; the cursor then stands at row 2.
void ShowCaption(std::string_view caption, int color);

// The velocity range of items 5, 6, 8, 9 and 10, both bounds included, in single precision.
bool VelocityInRange(float beta);

// What the other prompts of the items take (a lesson plan is checked against them too): item 7's
// velocities of its clock pair, item 9's proper length and its choice of trail (0 for none).
inline constexpr float kClockPairSlowest = 0.02f, kClockPairFastest = 0.98f;
inline constexpr float kLongestLength = 100;
inline constexpr std::int16_t kNoTrail = 0, kLastTrail = 3;

}  // namespace orvelt
