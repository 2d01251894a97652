#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct WatchingTexts {
  // The two spaces-of-perception diagrams, padded so that the second covers the first.
  std::string_view restObserverCaption;
  std::string_view movingObserverCaption;

  // The legend screen: title lines, then one line per figure, in that figure's colour.
  std::string_view banner;    // row 3
  std::string_view subtitle;  // row 5
  std::string_view legendSpacetime;
  std::string_view legendAxis;
  std::string_view legendObserver;
  std::string_view legendMeasured;
  std::string_view legendLight;
  std::string_view legendSeen;

  // The prompts under the legend.
  std::string_view velocityLine;  // a picture: the velocity is printed through it
  std::string_view lengthPrompt;
  std::string_view trailLight;
  std::string_view trailWatch;
  std::string_view trailRod;
  std::string_view trailNone;
  std::string_view trailPrompt;

  // The labels of the animation's two views.
  std::string_view measuringLabel;  // row 1
  std::string_view watchingLabel;   // row 3

  // The table of results; every line but the headings is a picture.
  std::string_view lengthsHeading;
  std::string_view properLength;
  std::string_view rodLength;
  std::string_view watchApproachLength;
  std::string_view watchRegressionLength;
  std::string_view velocitiesHeading;
  std::string_view motion;
  std::string_view watchApproachSpeed;
  std::string_view watchRegressionSpeed;
};

extern const WatchingTexts watchingTextsEn;
extern const WatchingTexts watchingTextsNl;
extern const WatchingTexts watchingTextsDe;

}  // namespace orvelt
