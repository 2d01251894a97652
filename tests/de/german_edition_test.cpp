// The German edition: every text fits the place the English one takes on the screen, the essays
// keep the shapes of the English pages, and a German session draws what the English one draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"
#include "platform/utf8.h"
#include "support/command_line_checks.h"
#include "support/session.h"
#include "text/catalogue.h"
#include "text/page_texts.h"
#include "text/shell_texts.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {
namespace {

// Cells on the screen: an umlaut is two bytes of UTF-8 but one character.
std::size_t Cells(std::string_view text) { return decodeUtf8(text).size(); }

// The screen's font has the Latin-1 letters (ä, ö, ü, ß, », « ...) and nothing beyond them.
bool Drawable(std::string_view text) {
  const std::u32string characters = decodeUtf8(text);
  return std::all_of(characters.begin(), characters.end(), [](char32_t c) { return c >= 0x20 && c <= 0xFF; });
}

// A text that covers another in place, or stands where the English one stands with a number
// printed after it: it takes exactly the English text's cells.
struct Box {
  const char* role;
  std::string_view text;
  std::size_t englishCells;
};

std::vector<Box> FixedWidthTexts() {
  const TextCatalogue& c = catalogue();
  const SpacetimeTexts& st = c.spacetime;
  const LightClockTexts& lc = c.lightClocks;
  const DilatationTexts& d = c.dilatation;
  const WatchingTexts& w = c.watching;
  const TwinTexts& t = c.twins;
  return {
      {"world line: rest", st.worldLineRest, 29},
      {"world line: motion", st.worldLineMotion, 29},
      {"world lines: light", st.worldLinesLight, 29},
      {"light fabric", st.lightFabric, 30},
      {"rest fabric", st.restFabric, 30},
      {"rest fabric eraser", st.restFabricEraser, 30},
      {"moving fabric", st.movingFabric, 30},
      {"gauging 1", st.gauging[0], 29},
      {"gauging 2", st.gauging[1], 27},
      {"gauging 3", st.gauging[2], 29},
      {"gauging 4", st.gauging[3], 29},
      {"gauging 5", st.gauging[4], 29},
      {"gauging 6", st.gauging[5], 29},
      {"gauging 7", st.gauging[6], 29},
      {"gauging 8", st.gauging[7], 29},
      {"canonised on xt", st.canonisedRest, 32},
      {"canonised on x't'", st.canonisedMoving, 32},
      {"symmetric at rest", lc.symmetricAtRest, 29},
      {"symmetric moving", lc.symmetricMoving, 29},
      {"moving seen at rest", lc.movingSeenAtRest, 31},
      {"rest seen moving", lc.restSeenMoving, 31},
      {"simultaneity at rest", lc.simultaneityAtRest, 29},
      {"simultaneity moving", lc.simultaneityMoving, 29},
      {"time dilation, proper clock 1", d.timeProperClock1, 37},
      {"time dilation, proper clock 2", d.timeProperClock2, 37},
      {"time dilation, clock 2 by clock 1", d.timeClock2ByClock1, 37},
      {"length contraction, proper clock 1", d.lengthProperClock1, 45},
      {"length contraction, proper vertical clock 2", d.lengthProperVerticalClock2, 45},
      {"length contraction, vertical by clock 1", d.lengthVerticalClock2ByClock1, 45},
      {"length contraction, horizontal by clock 1", d.lengthHorizontalClock2ByClock1, 45},
      {"seen by xt", w.restObserverCaption, 30},
      {"seen by x't'", w.movingObserverCaption, 30},
      {"legend: space-time", w.legendSpacetime, 26},
      {"proper-length prompt", w.lengthPrompt, 63},
      {"proper length", w.properLength, 22},
      {"rod length", w.rodLength, 22},
      {"watch approach length", w.watchApproachLength, 22},
      {"watch regression length", w.watchRegressionLength, 22},
      {"motion", w.motion, 22},
      {"watch approach speed", w.watchApproachSpeed, 22},
      {"watch regression speed", w.watchRegressionSpeed, 22},
      {"home, going away", t.homeGoingAway, 62},
      {"home, coming back", t.homeComingBack, 62},
      {"home, arrived", t.homeArrived, 62},
      {"departure", t.departure, 62},
      {"traveller, going away", t.travellerGoingAway, 62},
      {"turning about", t.turningAbout, 61},
      {"traveller, coming back", t.travellerComingBack, 62},
      {"arrival", t.arrival, 62},
      {"lost home time", t.lostHomeTime, 63},
  };
}

TEST(GermanTexts, EachTextTakesTheCellsOfTheEnglishOneAndTheFontDrawsIt) {
  for (const Box& box : FixedWidthTexts()) {
    EXPECT_EQ(Cells(box.text), box.englishCells) << box.role << ": \"" << box.text << "\"";
    EXPECT_TRUE(Drawable(box.text)) << box.role;
  }
  const TextCatalogue& c = catalogue();
  EXPECT_EQ(c.spacetime.restFabricEraser.find_first_not_of(' '), std::string_view::npos);
  // The 12 blanks after a space wait erase the whole prompt.
  EXPECT_LE(Cells(c.shell.spacePrompt), kSpacePromptEraser.size()) << c.shell.spacePrompt;
  // Item 9's table of lengths is printed over the "measuring" label: no dot of it stays.
  EXPECT_LE(Cells(c.watching.measuringLabel), Cells(c.watching.lengthsHeading));
  // The other prompts leave room for the answer on their row.
  for (std::string_view prompt : {c.shell.velocityPrompt, c.dilatation.timeVelocityPrompt,
                                  c.dilatation.lengthVelocityPrompt, c.watching.velocityLine}) {
    EXPECT_LE(Cells(prompt), 70u) << prompt;
    EXPECT_TRUE(Drawable(prompt)) << prompt;
  }
  for (const MenuLine& line : c.shell.menu) {
    EXPECT_LE(Cells(line.text), 80u) << line.text;
    EXPECT_TRUE(Drawable(line.text)) << line.text;
  }
  for (std::string_view line : c.dilatation.timeIntro) EXPECT_TRUE(Cells(line) <= 80 && Drawable(line)) << line;
  for (std::string_view line : c.dilatation.lengthIntro) EXPECT_TRUE(Cells(line) <= 80 && Drawable(line)) << line;
}

// Each German page has the English page's number of body lines, with its empty lines where the
// English page has them (an empty line at a page's end prints nothing and is not kept).
TEST(GermanPages, EveryPageKeepsTheShapeOfTheEnglishPage) {
  struct Shape {
    const TextPage& page;
    std::size_t bodyLines;
    std::vector<std::size_t> emptyLines;  // counted from 1, the body line on row 3
  };
  const PageTexts& de = catalogue().pages;
  const Shape shapes[] = {
      {de.geometry[0], 24, {4, 11, 18, 22}},
      {de.geometry[1], 23, {5, 13, 19}},
      {de.geometry[2], 24, {2, 9, 13, 14, 16, 21}},
      {de.soundAndLight[0], 20, {5, 12, 15}},
      {de.soundAndLight[1], 23, {8, 15, 18}},
      {de.soundAndLight[2], 10, {5}},
      {de.spaceTime[0], 19, {7, 13}},
      {de.spaceTime[1], 21, {3, 8, 13}},
      {de.spaceTime[2], 22, {4, 9, 13, 17}},
      {de.spaceTime[3], 22, {3, 9, 15, 21}},
      {de.hippoThesis[0], 17, {5, 11}},
      {de.hippoThesis[1], 20, {8, 14, 19}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.page.title);
    EXPECT_TRUE(Drawable(shape.page.title));
    ASSERT_EQ(shape.page.body.size(), shape.bodyLines);
    for (std::size_t line = 1; line <= shape.bodyLines; ++line) {
      const std::string_view text = shape.page.body[line - 1];
      const bool empty = std::find(shape.emptyLines.begin(), shape.emptyLines.end(), line) != shape.emptyLines.end();
      EXPECT_EQ(text.empty(), empty) << "body line " << line << ": " << text;
      EXPECT_LE(Cells(text), 80u) << text;
      EXPECT_TRUE(Drawable(text)) << text;
      EXPECT_FALSE(!text.empty() && text.back() == ' ') << "trailing blank: " << text;
    }
  }
  // The formula block of the geometry topic turns grey at its heading.
  EXPECT_EQ(de.geometry[2].body[kGeometryFormulaLine - 1].substr(0, 7), "Formeln");
}

TEST(GermanTexts, EveryMessageHasOneLineOfWordingAndTheSheetWritesDecimalCommas) {
  ExpectCommandLineTextsComplete();
  EXPECT_EQ(worksheetTexts().decimalMark, ',');
}

TEST(GermanSession, ItemSixShowsItsGermanCaptionsInTheEnglishColoursAndTheSameFigures) {
  struct Caption {
    std::string text;
    int colour;
  };
  using namespace palette;
  const std::vector<Caption> expected = {
      {"Symm. Lichtuhr in Ruhe", kLightCyan},          {"Symm. Lichtuhr in Bewegung", kLightGreen},
      {"Bewegte Lichtuhr im Ruhesystem", kCyan},       {"Ruhende Lichtuhr im bew. System", kGreen},
      {"Gleichzeitigkeit: Ruhe", kLightCyan},          {"Gleichzeitigkeit: Bewegung", kLightGreen},
      {"Bewegte Lichtuhr im Ruhesystem", kCyan},       {"Ruhende Lichtuhr im bew. System", kGreen},
  };
  const Session s = RunSession("6\\n0.5\\n        ");
  const std::vector<const Pause*> waits = s.pausesOf("space");
  ASSERT_EQ(waits.size(), expected.size());
  // The English run's frame counts: the editions animate the same figures.
  const long frames[] = {70, 82, 95, 102, 0, 0, 0, 0};
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE("screen " + std::to_string(i));
    EXPECT_EQ(waits[i]->row(1).substr(0, expected[i].text.size()), expected[i].text);
    EXPECT_EQ(waits[i]->rowColor(1), expected[i].colour);
    EXPECT_EQ(waits[i]->row(28).substr(0, 12), "-> LEERTASTE");
    EXPECT_EQ(waits[i]->frames, frames[i]);
  }
}

TEST(GermanSession, NumbersAreTypedWithADecimalPointAndTheCommaIsRefused) {
  const Session s = RunSession("5\\n0,5\\n0.5\\n   0\\n\\n");
  ASSERT_GE(s.pauses.size(), 4u);
  // The comma is no decimal sign of the line input: the velocity is asked again.
  const Pause& refused = s.pauses[2];
  EXPECT_EQ(refused.kind, "number");
  bool redo = false;
  for (int r = 1; r <= 30; ++r) redo = redo || refused.row(r).find("Redo from start") != std::string::npos;
  EXPECT_TRUE(redo);
  // 0.5 is taken: the world line demo runs.
  EXPECT_EQ(s.pauses[3].kind, "space");
  EXPECT_EQ(s.pauses[3].row(1).substr(0, 15), "Weltlinie: Ruhe");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
}

}  // namespace
}  // namespace orvelt::testing
