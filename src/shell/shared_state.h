#pragma once
// The program's module-wide state: the only way the item procedures pass anything on.
#include <cstdint>
#include <string>

namespace orvelt {

struct SharedState {
  std::int16_t choice = 0;      // the main-menu choice
  float beta = 0;               // the velocity v/c, signed
  float scale = 0;              // half the height of the standard window, in world units
  float baselineY = 0;          // a baseline height in world units
  float unitRadius = 0;         // the light-clock size; item 9: the proper length
  float contractedRadius = 0;   // the contracted size; item 9: the measured length
  std::string caption;          // the caption at row 1
  std::int16_t captionColor = 0;
  std::string answer;           // the answer to the exit question
};

// Zeroed when the program starts and never reset while it runs.
extern SharedState sharedState;
// Back to zero: for the start of a run (and for tests that run the program more than once).
void resetSharedState();

}  // namespace orvelt
