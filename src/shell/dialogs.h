#pragma once
// The dialogs every item shares: the velocity prompt, the space-bar wait and the caption.
#include <string_view>

namespace orvelt {

// Banner, velocity prompt into sharedState.beta; when 0.1 <= |beta| <= 0.9 also the light-clock
// radii, scale = 150 and the standard window. On any other entry only beta changes.
void EnterVelocity();
// " -> SPACE" at row 28 with CueBeep until the space bar is pressed; then the prompt is blanked
// and the cursor stands at row 29, column 1.
void WaitForSpace();
// sharedState.caption in sharedState.captionColor at row 1, column 1.
void ShowCaption();
// Sets caption and captionColor, then shows the caption.
void ShowCaption(std::string_view caption, int color);

// The velocity range of items 5, 6, 8, 9 and 10, both bounds included, in single precision.
bool VelocityInRange(float beta);

}  // namespace orvelt
