#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct TwinTexts {
  // The title screen of each standpoint: rows 15 and 17.
  std::string_view title;                // "Twin paradox:", indented
  std::string_view homeStandpoint;       // the stay-at-home twin's standpoint
  std::string_view travellerStandpoint;  // the traveller's standpoint

  // Captions of the stay-at-home view, padded so that each covers the one before it.
  std::string_view homeGoingAway;
  std::string_view homeComingBack;
  std::string_view homeArrived;

  // Captions of the traveller's view.
  std::string_view departure;
  std::string_view travellerGoingAway;
  std::string_view turningAbout;
  std::string_view travellerComingBack;
  std::string_view arrival;
  std::string_view lostHomeTime;  // the closing caption, in the colour of the skipped stretch
};

extern const TwinTexts twinTextsEn;
extern const TwinTexts twinTextsNl;
extern const TwinTexts twinTextsDe;

}  // namespace orvelt
