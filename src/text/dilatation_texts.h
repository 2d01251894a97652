#pragma once
// The texts of this item in each edition: the time dilatation demo and the length contraction
// demo, each with its introduction screen, velocity prompt and counter labels.
#include <array>
#include <string_view>

namespace orvelt {

// The introduction paragraphs: one line a row, at most 80 characters; "" leaves a row empty.
inline constexpr std::size_t kTimeDilationIntroLines = 10;     // rows 10 to 19
inline constexpr std::size_t kLengthContractionIntroLines = 13;  // rows 11 to 23

struct DilatationTexts {
  // Time dilatation; its banner is the shell's.
  std::string_view timeTitle;                                        // row 7
  std::array<std::string_view, kTimeDilationIntroLines> timeIntro;   // white, from row 10
  std::string_view timeVelocityPrompt;                               // row 20
  std::string_view timeHeading;                                      // row 3, a picture with beta
  std::string_view timeProperClock1;                                 // row 24
  std::string_view timeProperClock2;                                 // row 25
  std::string_view timeClock2ByClock1;                               // row 26

  // Length contraction.
  std::string_view lengthBanner;                                          // row 3
  std::string_view lengthTitle;                                           // row 7
  std::string_view lengthTitleSecondLine;                                 // row 8
  std::array<std::string_view, kLengthContractionIntroLines> lengthIntro;  // white, from row 11
  std::string_view lengthVelocityPrompt;                                  // row 24
  std::string_view lengthHeading;                                         // row 3, a picture with beta
  std::string_view lengthProperClock1;                                    // row 24
  std::string_view lengthProperVerticalClock2;                            // row 25
  std::string_view lengthVerticalClock2ByClock1;                          // row 26
  std::string_view lengthHorizontalClock2ByClock1;                        // row 27

  // Both animations.
  std::string_view spaceHint;  // row 28
};

extern const DilatationTexts dilatationTextsEn;
extern const DilatationTexts dilatationTextsNl;
extern const DilatationTexts dilatationTextsDe;

}  // namespace orvelt
