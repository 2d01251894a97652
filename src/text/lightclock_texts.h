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

  // The echo layer of the moving clock's screen (key e at its wait): the moving observer pings a
  // far event and gets its echo. One wording a row, {name} a number; each fits 38 columns filled.
  std::string_view echoOwnTime;        // the heading: times in the moving observer's own time
  std::string_view echoSent;           // the ping's time t1'
  std::string_view echoBack;           // the echo's time t2'
  std::string_view echoRadarTime;      // (t1'+t2')/2, the moment the event is simultaneous with
  std::string_view echoRadarDistance;  // (t2'-t1')/2
  std::string_view echoEvent;          // the event in the diagram's x and ct
  std::string_view echoMidpoint;       // the midpoint of ping and echo in the diagram's x and ct
  std::string_view echoSlope;          // the slope from the midpoint to the event: v/c
};

extern const LightClockTexts lightClockTextsEn;
extern const LightClockTexts lightClockTextsNl;
extern const LightClockTexts lightClockTextsDe;

}  // namespace orvelt
