/*
 * Compares the texts of one item, handed over as a struct from the catalogue, with numbers and
 * wordings written out here. The flag `dutch` only picks the column to compare with; it does not
 * switch the edition, so the caller must pass a struct and a flag that belong together. Items 5,
 * 6, 7, 8 and 10 go through ExpectLengths, while item 9 has a table of its own because its wording
 * is compared too. The checks are EXPECTs, so one run reports each text that differs instead of
 * stopping at the first.
 */
#pragma once
// The texts of items 5 to 10 in the catalogue table, English and Dutch: their lengths
// (leading and trailing blanks count: a caption covers the one before it only at its length),
// item 6's caption colours and item 9's wording. One table a part, both editions side by side.
#include <gtest/gtest.h>

#include <string_view>

#include "text/catalogue.h"

namespace orvelt::testing {

// One row of a length table. The lengths count bytes, as string_view::size() does, so an accented
// letter in UTF-8 would count as two.
struct EditionLength {
  const char* role;
  // A view, not a copy: the characters must stay alive until ExpectLengths has returned, which
  // holds for the tables built inside the calls below.
  std::string_view text;
  std::size_t english, dutch;
};

// The list is passed by value, but that copies only a handle to the rows. They live until the end
// of the calling statement, so the list must not be kept for later.
inline void ExpectLengths(std::initializer_list<EditionLength> lengths, bool dutch) {
  // The failure message puts the text between quotation marks, so that blanks at its end, often
  // the very cause of a wrong length, can be seen.
  for (const EditionLength& l : lengths)
    EXPECT_EQ(l.text.size(), dutch ? l.dutch : l.english) << l.role << ": \"" << l.text << "\"";
}

// Items 5 and 8.
inline void ExpectSpacetimeTextLengths(const SpacetimeTexts& t, bool dutch) {
  // The numbers belong to the single caption and are no common width: in English the second
  // gauging caption has 27 characters between neighbours of 29, and the fabric captions have 30. A
  // reworded caption has to be padded or cut back to its own number, or the table changed along
  // with it.
  ExpectLengths(
      {
          {"world line: rest", t.worldLineRest, 29, 29},
          {"world line: motion", t.worldLineMotion, 29, 29},
          {"world lines: light", t.worldLinesLight, 29, 29},
          {"light fabric", t.lightFabric, 30, 29},
          {"rest fabric", t.restFabric, 30, 29},
          {"rest fabric eraser", t.restFabricEraser, 30, 29},
          {"moving fabric", t.movingFabric, 30, 29},
          {"gauging 1", t.gauging[0], 29, 29},
          {"gauging 2", t.gauging[1], 27, 29},
          {"gauging 3", t.gauging[2], 29, 29},
          {"gauging 4", t.gauging[3], 29, 29},
          {"gauging 5", t.gauging[4], 29, 29},
          {"gauging 6", t.gauging[5], 29, 29},
          {"gauging 7", t.gauging[6], 29, 29},
          {"gauging 8", t.gauging[7], 29, 29},
          {"canonised on xt", t.canonisedRest, 32, 30},
          {"canonised on x't'", t.canonisedMoving, 32, 30},
      },
      dutch);
  // The eraser has to consist of blanks alone. An empty text would pass this line as well, since
  // nothing but blanks is found in it either; the row above, which demands 30 or 29 characters, is
  // what rules that out. Its length equals that of the rest fabric caption in both editions.
  EXPECT_EQ(t.restFabricEraser.find_first_not_of(' '), std::string_view::npos);
}

// Item 6: the captions, and the colours of the two clocks seen from the other frame.
inline void ExpectLightClockTextLengths(const LightClockTexts& t, bool dutch) {
  // In English the two captions about the other frame are two characters longer than the other
  // four, 31 against 29; in Dutch all six have 29.
  ExpectLengths(
      {
          {"symmetric at rest", t.symmetricAtRest, 29, 29},
          {"symmetric moving", t.symmetricMoving, 29, 29},
          {"moving seen at rest", t.movingSeenAtRest, 31, 29},
          {"rest seen moving", t.restSeenMoving, 31, 29},
          {"simultaneity at rest", t.simultaneityAtRest, 29, 29},
          {"simultaneity moving", t.simultaneityMoving, 29, 29},
      },
      dutch);
  // The colours differ by edition as the lengths do: the moving clock seen at rest has 3 in
  // English and 10 in Dutch, the resting clock seen moving 2 and 11. A change to one edition's
  // colours therefore leaves the other column as it is.
  EXPECT_EQ(t.movingSeenAtRestColor, dutch ? 10 : 3);
  EXPECT_EQ(t.restSeenMovingColor, dutch ? 11 : 2);
}

// Item 10.
inline void ExpectTwinTextLengths(const TwinTexts& t, bool dutch) {
  // The captions from the going away to the arrival have 62 characters in both editions, except
  // the English one for turning about, which has 61. The lost home time has 63 in both.
  ExpectLengths(
      {
          {"title", t.title, 28, 34},
          {"home standpoint", t.homeStandpoint, 42, 47},
          {"traveller standpoint", t.travellerStandpoint, 40, 43},
          {"home, going away", t.homeGoingAway, 62, 62},
          {"home, coming back", t.homeComingBack, 62, 62},
          {"home, arrived", t.homeArrived, 62, 62},
          {"departure", t.departure, 62, 62},
          {"traveller, going away", t.travellerGoingAway, 62, 62},
          {"turning about", t.turningAbout, 61, 62},
          {"traveller, coming back", t.travellerComingBack, 62, 62},
          {"arrival", t.arrival, 62, 62},
          {"lost home time", t.lostHomeTime, 63, 63},
      },
      dutch);
}

// Item 7: the texts with their lengths; every line of both introductions within a row.
inline void ExpectDilatationTextLengths(const DilatationTexts& t, bool dutch) {
  // Clock labels of one group share a length within an edition: 37 in English and 34 in Dutch for
  // the three of the time part, 45 and 42 for the four of the length part. Rewording one label
  // thus means padding it to its group, or changing the numbers of the whole group.
  ExpectLengths(
      {
          {"time title", t.timeTitle, 15, 16},
          {"length banner", t.lengthBanner, 32, 37},
          {"length title", t.lengthTitle, 18, 19},
          {"length title, second line", t.lengthTitleSecondLine, 44, 50},
          {"time velocity prompt", t.timeVelocityPrompt, 65, 68},
          {"length velocity prompt", t.lengthVelocityPrompt, 65, 63},
          {"time heading", t.timeHeading, 36, 36},
          {"length heading", t.lengthHeading, 39, 39},
          {"space hint", t.spaceHint, 13, 14},
          {"time: proper clock 1", t.timeProperClock1, 37, 34},
          {"time: proper clock 2", t.timeProperClock2, 37, 34},
          {"time: clock 2 by clock 1", t.timeClock2ByClock1, 37, 34},
          {"length: proper clock 1", t.lengthProperClock1, 45, 42},
          {"length: proper vertical clock 2", t.lengthProperVerticalClock2, 45, 42},
          {"length: horizontal clock 2 by clock 1", t.lengthHorizontalClock2ByClock1, 45, 42},
          {"length: vertical clock 2 by clock 1", t.lengthVerticalClock2ByClock1, 45, 42},
      },
      dutch);
}

// No edition flag is needed, since the limit is the same for both. A line of exactly 80 passes and
// so does an empty one; as bytes are counted, accented letters in UTF-8 make the limit stricter
// than 80 columns.
inline void ExpectIntroductionLinesFitOnARow(const DilatationTexts& t) {
  for (std::string_view line : t.timeIntro) EXPECT_LE(line.size(), 80u) << line;
  for (std::string_view line : t.lengthIntro) EXPECT_LE(line.size(), 80u) << line;
}

// Item 9: every text with its wording and its length in both editions.
inline void ExpectWatchingTexts(const WatchingTexts& texts, bool dutch) {
  // The lengths stand beside the wordings although they could be taken from them. When a blank is
  // lost both in the catalogue and in the wording here, the two still agree, and only the number
  // shows the loss.
  struct Wording {
    // A pointer to a member names the field without a particular object, so one constant table
    // serves whichever struct the caller passes.
    std::string_view WatchingTexts::*field;
    std::string_view english, dutch;
    std::size_t englishLength, dutchLength;
  };
  // The # marks are compared as ordinary characters, and blanks inside and at the end count. The
  // first caption, for example, has 19 characters of text and 11 blanks, which makes 30.
  const Wording wordings[] = {
      {&WatchingTexts::restObserverCaption, "Space as seen by xt           ", "Kijkruimten volgens xt        ", 30, 30},
      {&WatchingTexts::movingObserverCaption, "Space as seen by x't'         ", "Kijkruimten volgens x't'      ", 30, 30},
      {&WatchingTexts::banner, "RELATIVITY: measuring ain't watching", "RELATIVITEIT: verschil tussen meten en kijken", 36, 45},
      {&WatchingTexts::subtitle, "(case of uniform motion)", "(geval van eenparige beweging)", 24, 30},
      {&WatchingTexts::legendSpacetime, " *** (x,ct) - spacetime   ", " *** (x,ct) - ruimtetijd   ", 26, 27},
      {&WatchingTexts::legendAxis, " *** x - axis", " *** x - as", 13, 11},
      {&WatchingTexts::legendObserver, " *** observer, and object with proper length L0",
       " *** waarnemer, en voorwerp met eigenlengte L0", 47, 46},
      {&WatchingTexts::legendMeasured, " *** moving object as measured (rod trail length L)",
       " *** bewegend voorwerp zoals gemeten (meetlijn lengte L)", 51, 56},
      {&WatchingTexts::legendLight, " *** light trails of instantaneous perception",
       " *** lichtlijnen voor ogenblikkelijke waarneming", 45, 48},
      {&WatchingTexts::legendSeen, " *** moving object as seen (watch trail lengths L- and L+)",
       " *** bewegend voorwerp zoals gezien (kijklijn lengten L- en L+)", 58, 63},
      {&WatchingTexts::velocityLine, "           -> velocity beta (=v/c) : #.##",
       "           -> snelheid beta (=v/c) : #.##", 41, 41},
      {&WatchingTexts::lengthPrompt, "           -> Proper length L0 (0 to 100)................... : ",
       "           -> Eigenlengte L0 (tussen 0 en 100).............. : ", 63, 63},
      {&WatchingTexts::trailLight, "       Trail: 1= light trail", "       Spoor: 1= van lichtlijnen", 28, 32},
      {&WatchingTexts::trailWatch, "              2= watch trail", "              2= van kijklijnen", 28, 31},
      {&WatchingTexts::trailRod, "              3= rod trail", "              3= van meetlijnen", 26, 31},
      {&WatchingTexts::trailNone, "              0= no trail", "              0= geen spoor", 25, 27},
      {&WatchingTexts::trailPrompt, " ->  TRAIL: ", " ->  SPOOR: ", 12, 12},
      {&WatchingTexts::measuringLabel, "Measuring...", "Meten...", 12, 8},
      {&WatchingTexts::watchingLabel, "Watching....", "Kijken...", 12, 9},
      {&WatchingTexts::lengthsHeading, "   Lengths:", "   Lengten:", 11, 11},
      {&WatchingTexts::properLength, "proper length      ###", "eigenlengte        ###", 22, 22},
      {&WatchingTexts::rodLength, "rod length         ###", "meting beweging    ###", 22, 22},
      {&WatchingTexts::watchApproachLength, "watch approach  ######", "kijk nadering   ######", 22, 22},
      {&WatchingTexts::watchRegressionLength, "watch regression   ###", "kijk verwijdering  ###", 22, 22},
      {&WatchingTexts::velocitiesHeading, "   Velocities:", "   Snelheden:", 14, 13},
      {&WatchingTexts::motion, "motion             .##", "beweging           .##", 22, 22},
      {&WatchingTexts::watchApproachSpeed, "watch approach  ###.##", "kijk nadering   ###.##", 22, 22},
      {&WatchingTexts::watchRegressionSpeed, "watch regression   .##", "kijk verwijdering  .##", 22, 22},
  };
  // `w.field` is taken first and then applied to `texts`. In the length check the brackets around
  // `texts.*w.field` are required, because a plain dot binds tighter than `.*`.
  for (const Wording& w : wordings) {
    EXPECT_EQ(texts.*w.field, dutch ? w.dutch : w.english);
    EXPECT_EQ((texts.*w.field).size(), dutch ? w.dutchLength : w.englishLength) << texts.*w.field;
  }
}

}  // namespace orvelt::testing
