#pragma once
// What the light-clock screens share: the rest frame's space-time diagram in the upper half of the
// standard window, a line of space below it on which present positions are marked, the colours,
// the axis labels and the Lorentz transformation from the moving frame into the diagram.
#include <string_view>

#include "platform/colors.h"
#include "shell/moving_frame.h"

namespace orvelt::lightclocks {

using namespace palette;

// The mark of the moving observer or the moving clock's centre.
inline constexpr int kMovingColor = kLightGreen;

// An event drawn in the rest frame's diagram.
struct DiagramEvent {
  float x = 0;
  float ct = 0;
};

// The event at position p and time t of the frame moving with beta, as the diagram draws it.
DiagramEvent SeenFromRest(float p, float t, float beta, float gamma);

// 1/sqrt(1 - beta^2), kept in single precision.
float GammaOf(float beta);

// The diagram for the scale S: x axis (-S, 0)-(S, 0), ct axis (0, 0)-(0, S) and the space line
// at y = -0.4*S. Made afresh by every procedure.
class ClockDiagram {
 public:
  explicit ClockDiagram(float scale);

  float scale() const { return scale_; }
  float spaceLineY() const { return spaceLineY_; }

  void spaceLine(int color) const;
  void xAxis(int color) const;
  void ctAxis(int color) const;
  // The three base lines: the space line, the x axis and the ct axis.
  void baseLines(int color) const;
  // A present position on the space line: a small circle.
  void mark(float x, int color) const;
  // A small circle anywhere in the diagram.
  void ring(float x, float y, int color) const;
  // The moving frame's space axis across the diagram, x from -S to S: the mirror image, in the
  // light line, of its time axis through the origin and the event (x, ct).
  void movingSpaceAxis(float x, float ct, int color) const;

 private:
  float scale_;
  float spaceLineY_;
};

}  // namespace orvelt::lightclocks
