#pragma once
// Every text of an edition, named once: where it shows (its context in the catalogue: item, screen,
// row), the box it must fit, and the blanks the program adds to it. The build's generator, the
// export of the C++ texts, `--check-texts` and `--texts` all walk this one table, so a new text is one
// line here and one entry in each catalogue.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet_texts.h"
#include "text/command_line_texts.h"
#include "text/dilatation_texts.h"
#include "text/lightclock_texts.h"
#include "text/page_texts.h"
#include "text/shell_texts.h"
#include "text/spacetime_texts.h"
#include "text/twin_texts.h"
#include "text/watching_texts.h"

namespace orvelt {

// Where a text goes, and so what it is held against.
enum class TextMedium {
  Screen,    // the 80x30 text grid: columns, and only characters the screen font draws
  Page,      // an essay page or an introduction: lines of the grid, each within the columns
  Terminal,  // the command line's messages and help: lines of at most `columns`, any character
  Sheet,     // the printed handout: any length, any character
};

struct TextBox {
  TextMedium medium = TextMedium::Screen;
  int columns = 80;  // the most characters a line may take
  int lines = 1;     // the most lines (a page's body lines)
  int padTo = 0;     // a text shorter than this gets trailing blanks up to it, to cover the one before
};

inline TextBox screenBox(int columns) { return {TextMedium::Screen, columns, 1, 0}; }
// A caption or label that covers the one shown before it in the same place.
inline TextBox coverBox(int columns, int padTo) { return {TextMedium::Screen, columns, 1, padTo}; }
inline TextBox pageBox(int lines, int columns = 80) { return {TextMedium::Page, columns, lines, 0}; }
inline TextBox terminalBox(int lines, int columns = 80) { return {TextMedium::Terminal, columns, lines, 0}; }
inline TextBox sheetBox() { return {TextMedium::Sheet, 100000, 1000, 0}; }

// The texts of one edition, whole: what the catalogue's entries fill, and its header's values.
struct EditionTexts {
  std::string_view programName;  // "orvelten": the header's X-Orvelt-Program
  std::string_view editionName;  // "English": the header's X-Orvelt-Edition
  ShellTexts shell;
  PageTexts pages;
  SpacetimeTexts spacetime;
  LightClockTexts lightClocks;
  DilatationTexts dilatation;
  WatchingTexts watching;
  TwinTexts twins;
  CommandLineTexts commandLine;
  SheetTexts sheet;
};

// The message ids by the names the catalogue's contexts use.
std::string_view messageName(MessageId id);

// A visitor V has:
//   text(std::string_view& field, const std::string& context, TextBox box)
//   lines(std::vector<std::string_view>& field, const std::string& context, TextBox box)
//   lines(std::array<std::string_view, N>& field, ...) the same, a fixed number of lines
//   blanksOver(std::string_view& field, std::string_view text)  as many blanks as `text` has
//   fixed(int& field, int value)                     layout, the same in every edition
//   header(std::string_view& field, const char* name)  a value of the catalogue's header
//   headerColor(int& field, const char* name), headerDecimalSign(char& field)
//   count(std::size_t size, const std::string& keyContext) -> std::size_t
//        how many elements a list has: the size it has now, or as many as the catalogue
//        has entries keyContext + " 1", " 2", ...
//   keys(const std::vector<std::string_view>& now, const std::string& prefix)
//        -> std::vector<std::string_view>   the names of a list's elements (the sheet's screens)
// The menu's rows and colours and the other numbers are layout, not words: they stay in code.
namespace text_fields_detail {

inline std::string numbered(std::string_view base, std::size_t k) { return std::string(base) + " " + std::to_string(k + 1); }

template <class V>
void describeShell(ShellTexts& t, V& v) {
  static constexpr int kMenuRows[14] = {7, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 23, 25};
  static constexpr int kMenuColors[14] = {11, 15, 15, 15, 15, 11, 15, 15, 15, 15, 15, 15, 11, 15};
  v.text(t.banner, "banner|row 3", screenBox(66));
  for (std::size_t k = 0; k < t.menu.size(); ++k) {
    v.fixed(t.menu[k].row, kMenuRows[k]);
    v.fixed(t.menu[k].color, kMenuColors[k]);
    v.text(t.menu[k].text, "menu|row " + std::to_string(kMenuRows[k]), screenBox(80));
  }
  v.text(t.choicePrompt, "menu|row 27|choice prompt", screenBox(40));
  v.text(t.exitPrompt, "menu|row 28|exit question", screenBox(60));
  v.text(t.velocityPrompt, "velocity dialog|row 8|prompt", screenBox(72));
  v.text(t.spacePrompt, "space wait|row 28|prompt", screenBox(12));
}

template <class V>
void describePages(PageTexts& t, V& v) {
  auto topic = [&v](auto& pages, int item) {
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const std::string page = "item " + std::to_string(item) + "|page " + std::to_string(k + 1);
      v.text(pages[k].title, page + "|row 1|title", screenBox(66));
      v.lines(pages[k].body, page + "|rows 3 to 27|body", pageBox(25));
    }
  };
  topic(t.geometry, 1);
  topic(t.soundAndLight, 2);
  topic(t.spaceTime, 3);
  topic(t.hippoThesis, 4);
}

template <class V>
void describeSpacetime(SpacetimeTexts& t, V& v) {
  v.text(t.worldLineRest, "item 5|row 1|caption: world line at rest", coverBox(29, 29));
  v.text(t.worldLineMotion, "item 5|row 1|caption: world line in motion", coverBox(29, 29));
  v.text(t.worldLinesLight, "item 5|row 1|caption: world lines of light", coverBox(29, 29));
  v.text(t.lightFabric, "item 8|row 1|caption: fabric of light lines", coverBox(30, 29));
  v.text(t.restFabric, "item 8|row 1|caption: fabric of the rest frame's lines", coverBox(30, 29));
  v.blanksOver(t.restFabricEraser, t.restFabric);
  v.text(t.movingFabric, "item 8|row 1|caption: fabric of the moving frame's lines", coverBox(30, 29));
  static constexpr const char* kGauging[8] = {"sweep", "units of both frames", "world line of x = 1",
                                              "world line of x' = 1", "time dilatation t' in t",
                                              "length contraction x' in x", "time dilatation t in t'",
                                              "length contraction x in x'"};
  for (std::size_t k = 0; k < t.gauging.size(); ++k)
    v.text(t.gauging[k], std::string("item 8|row 1|gauging caption: ") + kGauging[k], coverBox(29, 29));
  v.text(t.canonisedRest, "item 8|row 1|caption: on the rest frame's axes", coverBox(32, 32));
  v.text(t.canonisedMoving, "item 8|row 1|caption: on the moving frame's axes", coverBox(32, 32));
}

template <class V>
void describeLightClocks(LightClockTexts& t, V& v) {
  v.text(t.symmetricAtRest, "item 6|row 1|caption: symmetric clock at rest", coverBox(31, 29));
  v.text(t.symmetricMoving, "item 6|row 1|caption: symmetric clock in motion", coverBox(31, 29));
  v.text(t.movingSeenAtRest, "item 6|row 1|caption: moving clock seen at rest", coverBox(31, 29));
  v.text(t.restSeenMoving, "item 6|row 1|caption: clock at rest seen in motion", coverBox(31, 29));
  v.text(t.simultaneityAtRest, "item 6|row 1|caption: simultaneity at rest", coverBox(31, 29));
  v.text(t.simultaneityMoving, "item 6|row 1|caption: simultaneity in motion", coverBox(31, 29));
}

template <class V>
void describeDilatation(DilatationTexts& t, V& v) {
  v.text(t.timeTitle, "item 7|time dilatation|row 7|title", screenBox(66));
  v.lines(t.timeIntro, "item 7|time dilatation|rows 10 to 19|introduction", pageBox(10));
  v.text(t.timeVelocityPrompt, "item 7|time dilatation|row 20|velocity prompt", screenBox(72));
  v.text(t.timeHeading, "item 7|time dilatation|row 3|heading", screenBox(66));
  v.text(t.timeProperClock1, "item 7|time dilatation|row 24|label, column 15, a number after it", screenBox(60));
  v.text(t.timeProperClock2, "item 7|time dilatation|row 25|label, column 15, a number after it", screenBox(60));
  v.text(t.timeClock2ByClock1, "item 7|time dilatation|row 26|label, column 15, a number after it", screenBox(60));
  v.text(t.lengthBanner, "item 7|length contraction|row 3|banner", screenBox(66));
  v.text(t.lengthTitle, "item 7|length contraction|row 7|title", screenBox(66));
  v.text(t.lengthTitleSecondLine, "item 7|length contraction|row 8|title", screenBox(66));
  v.lines(t.lengthIntro, "item 7|length contraction|rows 11 to 23|introduction", pageBox(13));
  v.text(t.lengthVelocityPrompt, "item 7|length contraction|row 24|velocity prompt", screenBox(72));
  v.text(t.lengthHeading, "item 7|length contraction|row 3|heading", screenBox(66));
  v.text(t.lengthProperClock1, "item 7|length contraction|row 24|label, column 15, a number after it", screenBox(60));
  v.text(t.lengthProperVerticalClock2, "item 7|length contraction|row 25|label, column 15, a number after it", screenBox(60));
  v.text(t.lengthVerticalClock2ByClock1, "item 7|length contraction|row 26|label, column 15, a number after it", screenBox(60));
  v.text(t.lengthHorizontalClock2ByClock1, "item 7|length contraction|row 27|label, column 15, a number after it", screenBox(60));
  v.text(t.spaceHint, "item 7|row 28|space hint", screenBox(40));
}

template <class V>
void describeWatching(WatchingTexts& t, V& v) {
  v.text(t.restObserverCaption, "item 9|row 1|caption: space as seen at rest", coverBox(30, 29));
  v.text(t.movingObserverCaption, "item 9|row 1|caption: space as seen in motion", coverBox(30, 29));
  v.text(t.banner, "item 9|legend|row 3|banner", screenBox(66));
  v.text(t.subtitle, "item 9|legend|row 5|subtitle", screenBox(52));
  v.text(t.legendSpacetime, "item 9|legend|row 9|space-time, cyan", screenBox(80));
  v.text(t.legendAxis, "item 9|legend|row 11|x axis, light grey", screenBox(80));
  v.text(t.legendObserver, "item 9|legend|row 13|observer and object, yellow", screenBox(80));
  v.text(t.legendMeasured, "item 9|legend|row 15|object as measured, light green", screenBox(80));
  v.text(t.legendLight, "item 9|legend|row 17|light trails, white", screenBox(80));
  v.text(t.legendSeen, "item 9|legend|row 19|object as seen, light red", screenBox(80));
  v.text(t.velocityLine, "item 9|prompts|velocity, a picture", screenBox(72));
  v.text(t.lengthPrompt, "item 9|prompts|proper length prompt", screenBox(72));
  v.text(t.trailLight, "item 9|prompts|trail 1", screenBox(50));
  v.text(t.trailWatch, "item 9|prompts|trail 2", screenBox(50));
  v.text(t.trailRod, "item 9|prompts|trail 3", screenBox(50));
  v.text(t.trailNone, "item 9|prompts|trail 0", screenBox(50));
  v.text(t.trailPrompt, "item 9|prompts|row of trail 2, column 52|trail prompt", screenBox(26));
  v.text(t.measuringLabel, "item 9|animation|row 1|measuring", screenBox(12));
  v.text(t.watchingLabel, "item 9|animation|row 3|watching", screenBox(12));
  v.text(t.lengthsHeading, "item 9|results|lengths heading", screenBox(22));
  v.text(t.properLength, "item 9|results|proper length, a picture", screenBox(22));
  v.text(t.rodLength, "item 9|results|rod length, a picture", screenBox(22));
  v.text(t.watchApproachLength, "item 9|results|watch approach length, a picture", screenBox(22));
  v.text(t.watchRegressionLength, "item 9|results|watch regression length, a picture", screenBox(22));
  v.text(t.velocitiesHeading, "item 9|results|velocities heading", screenBox(22));
  v.text(t.motion, "item 9|results|motion, a picture", screenBox(22));
  v.text(t.watchApproachSpeed, "item 9|results|watch approach speed, a picture", screenBox(22));
  v.text(t.watchRegressionSpeed, "item 9|results|watch regression speed, a picture", screenBox(22));
}

template <class V>
void describeTwins(TwinTexts& t, V& v) {
  v.text(t.title, "item 10|row 15|title", screenBox(80));
  v.text(t.homeStandpoint, "item 10|row 17|stay-at-home standpoint", screenBox(80));
  v.text(t.travellerStandpoint, "item 10|row 17|traveller's standpoint", screenBox(80));
  v.text(t.homeGoingAway, "item 10|stay-at-home|row 1|caption: going away", coverBox(64, 62));
  v.text(t.homeComingBack, "item 10|stay-at-home|row 1|caption: coming back", coverBox(64, 62));
  v.text(t.homeArrived, "item 10|stay-at-home|row 1|caption: arrived", coverBox(64, 62));
  v.text(t.departure, "item 10|traveller|row 1|caption: departure", coverBox(64, 62));
  v.text(t.travellerGoingAway, "item 10|traveller|row 1|caption: going away", coverBox(64, 62));
  v.text(t.turningAbout, "item 10|traveller|row 1|caption: turning about", coverBox(64, 62));
  v.text(t.travellerComingBack, "item 10|traveller|row 1|caption: coming back", coverBox(64, 62));
  v.text(t.arrival, "item 10|traveller|row 1|caption: arrival", coverBox(64, 62));
  v.text(t.lostHomeTime, "item 10|traveller|row 1|caption: lost home time", coverBox(64, 62));
}

template <class V>
void describeCommandLine(CommandLineTexts& t, V& v) {
  v.text(t.versionLine, "command line|--version", terminalBox(1));
  v.text(t.usage, "command line|--help", terminalBox(60, 96));
  for (std::size_t k = 0; k < t.messages.size(); ++k)
    v.text(t.messages[k], "command line|message|" + std::string(messageName(static_cast<MessageId>(k))),
           terminalBox(1, 100));
}

template <class V>
void describeSheet(SheetTexts& t, V& v) {
  v.text(t.title, "sheet|title", sheetBox());
  v.text(t.contents, "sheet|contents", sheetBox());
  v.text(t.run, "sheet|run", sheetBox());
  v.text(t.stopped, "sheet|stopped", sheetBox());
  v.text(t.stoppedAtMenu, "sheet|stopped at the menu", sheetBox());
  v.text(t.complete, "sheet|complete", sheetBox());
  v.text(t.screen, "sheet|screen heading", sheetBox());
  v.text(t.page, "sheet|page heading", sheetBox());
  v.text(t.questions, "sheet|questions heading", sheetBox());
  v.text(t.answers, "sheet|answers heading", sheetBox());
  v.text(t.answersOfRun, "sheet|answers of a run", sheetBox());
  t.items.resize(v.count(t.items.size(), "sheet|item|title"));
  for (std::size_t k = 0; k < t.items.size(); ++k) {
    v.fixed(t.items[k].item, static_cast<int>(k + 1));
    v.text(t.items[k].title, numbered("sheet|item|title", k), sheetBox());
    v.text(t.items[k].inputs, numbered("sheet|item|inputs", k), sheetBox());
  }
  std::vector<std::string_view> names;
  for (const SheetScreenTexts& s : t.screens) names.push_back(s.screen);
  names = v.keys(names, "sheet|screen|");
  t.screens.resize(names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    SheetScreenTexts& s = t.screens[k];
    s.screen = names[k];
    const std::string at = "sheet|screen|" + std::string(names[k]) + "|";
    v.text(s.about, at + "about", sheetBox());
    s.values.resize(v.count(s.values.size(), at + "value"));
    for (std::size_t j = 0; j < s.values.size(); ++j) v.text(s.values[j], numbered(at + "value", j), sheetBox());
    s.questions.resize(v.count(s.questions.size(), at + "question"));
    for (std::size_t j = 0; j < s.questions.size(); ++j) {
      v.text(s.questions[j].question, numbered(at + "question", j), sheetBox());
      v.text(s.questions[j].answer, numbered(at + "answer", j), sheetBox());
    }
  }
}

}  // namespace text_fields_detail

// Walks every text of an edition in the catalogue's order. `withSheet` false leaves out the sheet's
// words (the browser edition prints no sheet).
template <class V>
void describeTexts(EditionTexts& t, V& v, bool withSheet = true) {
  using namespace text_fields_detail;
  v.header(t.programName, "X-Orvelt-Program");
  v.header(t.editionName, "X-Orvelt-Edition");
  v.headerColor(t.lightClocks.movingSeenAtRestColor, "X-Orvelt-Moving-Clock-Colour");
  v.headerColor(t.lightClocks.restSeenMovingColor, "X-Orvelt-Rest-Clock-Colour");
  if (withSheet) v.headerDecimalSign(t.sheet.decimalMark);
  describeShell(t.shell, v);
  describePages(t.pages, v);
  describeSpacetime(t.spacetime, v);
  describeLightClocks(t.lightClocks, v);
  describeDilatation(t.dilatation, v);
  describeWatching(t.watching, v);
  describeTwins(t.twins, v);
  describeCommandLine(t.commandLine, v);
  if (withSheet) describeSheet(t.sheet, v);
}

}  // namespace orvelt
