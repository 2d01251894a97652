#pragma once
// The object of proper length L0 (measured length L) passing the observer at x = 0 with velocity
// beta: a space-time picture above, the space line with the object as measured and as seen below.
#include <cstdint>

namespace orvelt {

// The locals of the measuring-and-watching demo, zero when it is entered. The previous-frame
// values are set back to zero for every pass except prevRodFrontX, which carries over.
struct MeasureWatchLocals {
  float beta = 0;                // the object's velocity, without its sign
  float scale = 0;               // of the standard window
  float properLength = 0;        // L0, as typed
  float measuredLength = 0;      // L = L0*sqrt(1 - beta^2)
  float baselineY = 0;           // the space line under the diagram
  float timeStep = 0;            // the advance of ctNow per frame
  std::int16_t trailMode = 0;    // 1 light trail, 2 watch trail, 3 rod trail, 0 none
  float ctNow = 0;               // the observer's present moment
  float rodFrontX = 0;           // the measured front end at ctNow; the back end is L behind it
  float frontEmitX = 0, frontEmitCt = 0;  // where the light reaching (0, ctNow) left the front end
  float backEmitX = 0, backEmitCt = 0;    // ... and the back end
  float prevCt = 0, prevFrontEmitX = 0, prevFrontEmitCt = 0, prevBackEmitX = 0, prevBackEmitCt = 0;
  float prevRodFrontX = 0;
  float regressionEnd = 0;       // the time bound of the regression phase
  float seenBoxTop = 0;          // the seen object's box hangs under the space line from here
  float rodBoxBottom = 0;        // the measured object's box stands over the space line from here
};

// Clears the screen, sets the window and runs the approach, crossing and regression phases
// until the last one ends or the picture runs off the top of the window.
void RunPassingAnimation(MeasureWatchLocals& m);

}  // namespace orvelt
