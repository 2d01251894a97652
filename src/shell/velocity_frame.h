#pragma once
// What the velocity dialog gives the items that ask for it: the velocity and the sizes drawn from it.

namespace orvelt {

struct VelocityFrame {
  float beta = 0;              // the velocity v/c, signed
  float scale = 0;             // half the height of the standard window, in world units
  float unitRadius = 0;        // the light-clock size, |beta|*20 + 30
  float contractedRadius = 0;  // unitRadius*sqrt(1 - beta^2), the contracted size
};

}  // namespace orvelt
