#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct LightClockTexts {
  // Captions at row 1, padded so that each covers the one shown before it.
  std::string_view symmetricAtRest;    // the symmetric clock at rest
  std::string_view symmetricMoving;    // the symmetric clock carried by the moving observer
  std::string_view movingSeenAtRest;   // the moving clock described in the rest frame
  std::string_view restSeenMoving;     // the clock at rest described in the moving frame
  std::string_view simultaneityAtRest;
  std::string_view simultaneityMoving;

  // The editions show the two clocks seen from the other frame in colours of their own
  // (the mutual-clocks screens repeat these captions in fixed colours).
  int movingSeenAtRestColor;
  int restSeenMovingColor;
};

extern const LightClockTexts lightClockTextsEn;
extern const LightClockTexts lightClockTextsNl;
extern const LightClockTexts lightClockTextsDe;

}  // namespace orvelt
