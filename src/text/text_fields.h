#pragma once
// Every text of an edition, named once: where it shows (its context in the catalogue: item, screen,
// row), the box it must fit, and the blanks the program adds to it. The build's generator, the
// export of the C++ texts, `--check-texts` and `--texts` all walk this one table, so a new text is one
// line here and one entry in each catalogue.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/colors.h"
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
  File,      // the desktop entry, metainfo, manual page and browser page: any character, @NAME@ kept
};

struct TextBox {
  TextMedium medium = TextMedium::Screen;
  int columns = 80;  // the most characters a line may take
  int lines = 1;     // the most lines (a page's body lines)
  int padTo = 0;     // a text shorter than this gets trailing blanks up to it, to cover the one before
  // A screen text whose {name}s the program fills with numbers or words: each {name} is a
  // placeholder (kept, none added) and counts as this many columns against the box (0: braces are
  // plain text).
  int slotColumns = 0;
};

inline TextBox screenBox(int columns) { return {TextMedium::Screen, columns, 1, 0}; }
// A caption or label that covers the one shown before it in the same place.
inline TextBox coverBox(int columns, int padTo) { return {TextMedium::Screen, columns, 1, padTo}; }
// A row of an echo layer: the columns from the layer's column to the screen's edge, each {name}
// counted as a short number (its value's width is the program's, and was checked on the screen).
inline TextBox filledBox(int columns) { return {TextMedium::Screen, columns, 1, 0, 2}; }
inline TextBox pageBox(int lines, int columns = 80) { return {TextMedium::Page, columns, lines, 0}; }
inline TextBox terminalBox(int lines, int columns = 80) { return {TextMedium::Terminal, columns, lines, 0}; }
inline TextBox sheetBox() { return {TextMedium::Sheet, 100000, 1000, 0}; }
inline TextBox fileBox(int lines) { return {TextMedium::File, 100000, lines, 0}; }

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

struct TextField;
// The texts of the edition's files (desktop entry, metainfo, manual page, browser page), which the
// build writes into those files (cmake/file-texts.sh): their contexts and boxes, no values.
std::vector<TextField> fileTextFields();

// The message ids by the names the catalogue's contexts use.
std::string_view messageName(MessageId id);

// A text's context, kept as its parts (words and numbers) and joined only where a catalogue is
// looked up: the built-in texts are filled in order and never need it.
class TextContext {
 public:
  template <class... Parts>
  TextContext(const Parts&... parts) {  // NOLINT: a plain "words" converts
    static_assert(sizeof...(Parts) <= 6, "a context of at most six parts");
    (add(parts), ...);
  }
  std::string str() const;

 private:
  struct Part {
    std::string_view text;
    long long number = -1;
  };
  void add(std::string_view text) { parts_[count_++] = {text, -1}; }
  void add(const char* text) { add(std::string_view(text)); }
  // A message by its name, looked up only where a context is joined: a program that fills its
  // texts in order carries no message names.
  void add(MessageId id) { add(messageName(id)); }
  template <class N>
    requires std::is_integral_v<N>
  void add(N number) {
    parts_[count_++] = {{}, static_cast<long long>(number)};
  }
  std::array<Part, 6> parts_{};
  std::size_t count_ = 0;
};

// A visitor V has (a context given as its parts, words and numbers, which only a visitor that looks
// texts up joins, with TextContext):
//   text(std::string_view& field, TextBox box, context...)
//   lines(std::vector<std::string_view>& field, TextBox box, context...)
//   lines(std::array<std::string_view, N>& field, ...) the same, a fixed number of lines
//   blanksOver(std::string_view& field, std::string_view text)  as many blanks as `text` has
//   fixed(int& field, int value)                     layout, the same in every edition
//   header(std::string_view& field, const char* name)  a value of the catalogue's header
//   headerColor(int& field, const char* name), headerDecimalSign(char& field)
//   count(std::size_t size, keyContext...) -> std::size_t
//        how many elements a list has: the size it has now, or as many as the catalogue
//        has entries keyContext + " 1", " 2", ...
//   keys(const std::vector<std::string_view>& now, std::string_view prefix)
//        -> std::vector<std::string_view>   the names of a list's elements (the sheet's screens)
// The menu's rows and colours and the other numbers are layout, not words: they stay in code.
namespace text_fields_detail {

template <class V>
void describeShell(ShellTexts& t, V& v) {
  static constexpr int kMenuRows[14] = {7, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 23, 25};
  static constexpr int kMenuColors[14] = {11, 15, 15, 15, 15, 11, 15, 15, 15, 15, 15, 15, 11, 15};
  v.text(t.banner, screenBox(66), "banner|row 3");
  for (std::size_t k = 0; k < t.menu.size(); ++k) {
    v.fixed(t.menu[k].row, kMenuRows[k]);
    v.fixed(t.menu[k].color, kMenuColors[k]);
    v.text(t.menu[k].text, screenBox(80), "menu|row ", kMenuRows[k]);
  }
  v.text(t.choicePrompt, screenBox(40), "menu|row 27|choice prompt");
  v.text(t.exitPrompt, screenBox(60), "menu|row 28|exit question");
  v.text(t.velocityPrompt, screenBox(72), "velocity dialog|row 8|prompt");
  v.text(t.spacePrompt, screenBox(12), "space wait|row 28|prompt");
  // The window's and the browser page's title, not on the grid.
  v.text(t.titleAtScreenOf, terminalBox(1), "title|in an item, its screens counted");
  v.text(t.titleAtScreen, terminalBox(1), "title|in an item");
  v.text(t.titleFrozen, terminalBox(1), "title|added while frozen");
}

template <class V>
void describePages(PageTexts& t, V& v) {
  auto topic = [&v](auto& pages, int item) {
    for (std::size_t k = 0; k < pages.size(); ++k) {
      v.text(pages[k].title, screenBox(66), "item ", item, "|page ", k + 1, "|row 1|title");
      v.lines(pages[k].body, pageBox(25), "item ", item, "|page ", k + 1, "|rows 3 to 27|body");
    }
  };
  topic(t.geometry, 1);
  topic(t.soundAndLight, 2);
  topic(t.spaceTime, 3);
  topic(t.hippoThesis, 4);
}

template <class V>
void describeSpacetime(SpacetimeTexts& t, V& v) {
  v.text(t.worldLineRest, coverBox(29, 29), "item 5|row 1|caption: world line at rest");
  v.text(t.worldLineMotion, coverBox(29, 29), "item 5|row 1|caption: world line in motion");
  v.text(t.worldLinesLight, coverBox(29, 29), "item 5|row 1|caption: world lines of light");
  v.text(t.lightFabric, coverBox(30, 29), "item 8|row 1|caption: fabric of light lines");
  v.text(t.restFabric, coverBox(30, 29), "item 8|row 1|caption: fabric of the rest frame's lines");
  v.blanksOver(t.restFabricEraser, t.restFabric);
  v.text(t.movingFabric, coverBox(30, 29), "item 8|row 1|caption: fabric of the moving frame's lines");
  static constexpr const char* kGauging[8] = {"sweep", "units of both frames", "world line of x = 1",
                                              "world line of x' = 1", "time dilatation t' in t",
                                              "length contraction x' in x", "time dilatation t in t'",
                                              "length contraction x in x'"};
  for (std::size_t k = 0; k < t.gauging.size(); ++k)
    v.text(t.gauging[k], coverBox(29, 29), "item 8|row 1|gauging caption: ", kGauging[k]);
  v.text(t.canonisedRest, coverBox(32, 32), "item 8|row 1|caption: on the rest frame's axes");
  v.text(t.canonisedMoving, coverBox(32, 32), "item 8|row 1|caption: on the moving frame's axes");
  // Key e at item 5's wait: rows 3 to 13 from column 1, or from column 43 when the point moves left.
  v.text(t.echoPings, filledBox(38), "item 5|echo layer|row 3|pings' interval");
  v.text(t.echoSent, filledBox(38), "item 5|echo layer|row 4|ping sent");
  v.text(t.echoBack, filledBox(38), "item 5|echo layer|row 5|echo back");
  v.text(t.echoRadarTime, filledBox(38), "item 5|echo layer|row 6|radar time");
  v.text(t.echoRadarDistance, filledBox(38), "item 5|echo layer|row 7|radar distance");
  v.text(t.echoRatio, filledBox(38), "item 5|echo layer|row 8|their ratio");
  v.text(t.echoComing, filledBox(38), "item 5|echo layer|row 10|echoes while approaching");
  v.text(t.echoGoing, filledBox(38), "item 5|echo layer|row 11|echoes while receding");
  v.text(t.echoWorldLineStart, filledBox(38), "item 5|echo layer|row 12|start of the drawn world line");
  v.text(t.echoDrawnEvery, filledBox(38), "item 5|echo layer|row 13|one ping in n drawn");
  // Key e at item 8's gauging and canonised waits: from row 19, column 1.
  v.text(t.echoHyperbola, filledBox(80), "item 8|echo layer|row 19|heading: events on the hyperbola");
  v.text(t.echoHyperbolaEvent, filledBox(80), "item 8|echo layer|rows 20 to 24|one event on the hyperbola");
  v.text(t.echoUnitEvent, filledBox(80), "item 8|echo layer|row 19|heading: unit event of the tilted axis");
  v.text(t.echoUprightTimes, filledBox(80), "item 8|echo layer|row 21|radar times on the upright axis");
  v.text(t.echoTiltedTimes, filledBox(80), "item 8|echo layer|row 22|radar times of the tilted observer");
}

template <class V>
void describeLightClocks(LightClockTexts& t, V& v) {
  v.text(t.symmetricAtRest, coverBox(31, 29), "item 6|row 1|caption: symmetric clock at rest");
  v.text(t.symmetricMoving, coverBox(31, 29), "item 6|row 1|caption: symmetric clock in motion");
  v.text(t.movingSeenAtRest, coverBox(31, 29), "item 6|row 1|caption: moving clock seen at rest");
  v.text(t.restSeenMoving, coverBox(31, 29), "item 6|row 1|caption: clock at rest seen in motion");
  v.text(t.simultaneityAtRest, coverBox(31, 29), "item 6|row 1|caption: simultaneity at rest");
  v.text(t.simultaneityMoving, coverBox(31, 29), "item 6|row 1|caption: simultaneity in motion");
  // Key e at item 6's moving clock: rows 3 to 10 from column 1, or from column 43.
  v.text(t.echoOwnTime, filledBox(38), "item 6|echo layer|row 3|heading: the moving observer's time");
  v.text(t.echoSent, filledBox(38), "item 6|echo layer|row 4|ping sent");
  v.text(t.echoBack, filledBox(38), "item 6|echo layer|row 5|echo back");
  v.text(t.echoRadarTime, filledBox(38), "item 6|echo layer|row 6|radar time");
  v.text(t.echoRadarDistance, filledBox(38), "item 6|echo layer|row 7|radar distance");
  v.text(t.echoEvent, filledBox(38), "item 6|echo layer|row 8|the event");
  v.text(t.echoMidpoint, filledBox(38), "item 6|echo layer|row 9|midpoint of ping and echo");
  v.text(t.echoSlope, filledBox(38), "item 6|echo layer|row 10|slope: simultaneous");
}

template <class V>
void describeDilatation(DilatationTexts& t, V& v) {
  v.text(t.timeTitle, screenBox(66), "item 7|time dilatation|row 7|title");
  v.lines(t.timeIntro, pageBox(10), "item 7|time dilatation|rows 10 to 19|introduction");
  v.text(t.timeVelocityPrompt, screenBox(72), "item 7|time dilatation|row 20|velocity prompt");
  v.text(t.timeHeading, screenBox(66), "item 7|time dilatation|row 3|heading");
  v.text(t.timeProperClock1, screenBox(60), "item 7|time dilatation|row 24|label, column 15, a number after it");
  v.text(t.timeProperClock2, screenBox(60), "item 7|time dilatation|row 25|label, column 15, a number after it");
  v.text(t.timeClock2ByClock1, screenBox(60), "item 7|time dilatation|row 26|label, column 15, a number after it");
  v.text(t.lengthBanner, screenBox(66), "item 7|length contraction|row 3|banner");
  v.text(t.lengthTitle, screenBox(66), "item 7|length contraction|row 7|title");
  v.text(t.lengthTitleSecondLine, screenBox(66), "item 7|length contraction|row 8|title");
  v.lines(t.lengthIntro, pageBox(13), "item 7|length contraction|rows 11 to 23|introduction");
  v.text(t.lengthVelocityPrompt, screenBox(72), "item 7|length contraction|row 24|velocity prompt");
  v.text(t.lengthHeading, screenBox(66), "item 7|length contraction|row 3|heading");
  v.text(t.lengthProperClock1, screenBox(60), "item 7|length contraction|row 24|label, column 15, a number after it");
  v.text(t.lengthProperVerticalClock2, screenBox(60), "item 7|length contraction|row 25|label, column 15, a number after it");
  v.text(t.lengthVerticalClock2ByClock1, screenBox(60), "item 7|length contraction|row 26|label, column 15, a number after it");
  v.text(t.lengthHorizontalClock2ByClock1, screenBox(60), "item 7|length contraction|row 27|label, column 15, a number after it");
  v.text(t.spaceHint, screenBox(40), "item 7|row 28|space hint");
}

template <class V>
void describeWatching(WatchingTexts& t, V& v) {
  v.text(t.restObserverCaption, coverBox(30, 29), "item 9|row 1|caption: space as seen at rest");
  v.text(t.movingObserverCaption, coverBox(30, 29), "item 9|row 1|caption: space as seen in motion");
  v.text(t.banner, screenBox(66), "item 9|legend|row 3|banner");
  v.text(t.subtitle, screenBox(52), "item 9|legend|row 5|subtitle");
  v.text(t.legendSpacetime, screenBox(80), "item 9|legend|row 9|space-time, cyan");
  v.text(t.legendAxis, screenBox(80), "item 9|legend|row 11|x axis, light grey");
  v.text(t.legendObserver, screenBox(80), "item 9|legend|row 13|observer and object, yellow");
  v.text(t.legendMeasured, screenBox(80), "item 9|legend|row 15|object as measured, light green");
  v.text(t.legendLight, screenBox(80), "item 9|legend|row 17|light trails, white");
  v.text(t.legendSeen, screenBox(80), "item 9|legend|row 19|object as seen, light red");
  v.text(t.velocityLine, screenBox(72), "item 9|prompts|velocity, a picture");
  v.text(t.lengthPrompt, screenBox(72), "item 9|prompts|proper length prompt");
  v.text(t.trailLight, screenBox(50), "item 9|prompts|trail 1");
  v.text(t.trailWatch, screenBox(50), "item 9|prompts|trail 2");
  v.text(t.trailRod, screenBox(50), "item 9|prompts|trail 3");
  v.text(t.trailNone, screenBox(50), "item 9|prompts|trail 0");
  v.text(t.trailPrompt, screenBox(26), "item 9|prompts|row of trail 2, column 52|trail prompt");
  v.text(t.measuringLabel, screenBox(12), "item 9|animation|row 1|measuring");
  v.text(t.watchingLabel, screenBox(12), "item 9|animation|row 3|watching");
  v.text(t.lengthsHeading, screenBox(22), "item 9|results|lengths heading");
  v.text(t.properLength, screenBox(22), "item 9|results|proper length, a picture");
  v.text(t.rodLength, screenBox(22), "item 9|results|rod length, a picture");
  v.text(t.watchApproachLength, screenBox(22), "item 9|results|watch approach length, a picture");
  v.text(t.watchRegressionLength, screenBox(22), "item 9|results|watch regression length, a picture");
  v.text(t.velocitiesHeading, screenBox(22), "item 9|results|velocities heading");
  v.text(t.motion, screenBox(22), "item 9|results|motion, a picture");
  v.text(t.watchApproachSpeed, screenBox(22), "item 9|results|watch approach speed, a picture");
  v.text(t.watchRegressionSpeed, screenBox(22), "item 9|results|watch regression speed, a picture");
}

template <class V>
void describeTwins(TwinTexts& t, V& v) {
  v.text(t.title, screenBox(80), "item 10|row 15|title");
  v.text(t.homeStandpoint, screenBox(80), "item 10|row 17|stay-at-home standpoint");
  v.text(t.travellerStandpoint, screenBox(80), "item 10|row 17|traveller's standpoint");
  v.text(t.homeGoingAway, coverBox(64, 62), "item 10|stay-at-home|row 1|caption: going away");
  v.text(t.homeComingBack, coverBox(64, 62), "item 10|stay-at-home|row 1|caption: coming back");
  v.text(t.homeArrived, coverBox(64, 62), "item 10|stay-at-home|row 1|caption: arrived");
  v.text(t.departure, coverBox(64, 62), "item 10|traveller|row 1|caption: departure");
  v.text(t.travellerGoingAway, coverBox(64, 62), "item 10|traveller|row 1|caption: going away");
  v.text(t.turningAbout, coverBox(64, 62), "item 10|traveller|row 1|caption: turning about");
  v.text(t.travellerComingBack, coverBox(64, 62), "item 10|traveller|row 1|caption: coming back");
  v.text(t.arrival, coverBox(64, 62), "item 10|traveller|row 1|caption: arrival");
  v.text(t.lostHomeTime, coverBox(64, 62), "item 10|traveller|row 1|caption: lost home time");
  // Key e at each standpoint's arrival: rows 3 to 14 from column 1, or from column 42.
  v.text(t.echoFlashes, filledBox(39), "item 10|echo layer|row 3|flashes' interval");
  v.text(t.echoTravellerGets, filledBox(39), "item 10|echo layer|row 5|heading: at the traveller");
  v.text(t.echoOut, filledBox(39), "item 10|echo layer|row 6|going out");
  v.text(t.echoBack, filledBox(39), "item 10|echo layer|row 7|coming back");
  v.text(t.echoHomeGets, filledBox(39), "item 10|echo layer|row 8|heading: at home");
  v.text(t.echoUntilTurnLight, filledBox(39), "item 10|echo layer|row 9|until the turn's light");
  v.text(t.echoAfterTurnLight, filledBox(39), "item 10|echo layer|row 10|after the turn's light");
  v.text(t.echoSent, filledBox(39), "item 10|echo layer|row 11|flashes sent");
  v.text(t.echoHomeAged, filledBox(39), "item 10|echo layer|row 12|the home twin aged");
  v.text(t.echoTravellerAged, filledBox(39), "item 10|echo layer|row 13|the traveller aged");
  v.text(t.echoLastFrame, filledBox(39), "item 10|echo layer|row 14|arrival and last frame");
}

template <class V>
void describeCommandLine(CommandLineTexts& t, V& v) {
  v.text(t.versionLine, terminalBox(1), "command line|--version");
  v.text(t.usage, terminalBox(70, 96), "command line|--help");
  for (std::size_t k = 0; k < t.messages.size(); ++k)
    v.text(t.messages[k], terminalBox(1, 100), "command line|message|", static_cast<MessageId>(k));
}

template <class V>
void describeSheet(SheetTexts& t, V& v) {
  v.text(t.title, sheetBox(), "sheet|title");
  v.text(t.nameLine, sheetBox(), "sheet|name line");
  v.text(t.contents, sheetBox(), "sheet|contents");
  v.text(t.run, sheetBox(), "sheet|run");
  v.text(t.inputSeparator, sheetBox(), "sheet|input separator");
  v.text(t.refused, sheetBox(), "sheet|refused input");
  v.text(t.leftAtPrompt, sheetBox(), "sheet|left at the prompt");
  v.text(t.stopped, sheetBox(), "sheet|stopped");
  v.text(t.stoppedAtMenu, sheetBox(), "sheet|stopped at the menu");
  v.text(t.complete, sheetBox(), "sheet|complete");
  v.text(t.predictions, sheetBox(), "sheet|predictions heading");
  v.text(t.goal, sheetBox(), "sheet|goal");
  v.text(t.scaleLine, sheetBox(), "sheet|scale line");
  v.text(t.barLabel, sheetBox(), "sheet|check bar label");
  v.text(t.screen, sheetBox(), "sheet|screen heading");
  v.text(t.page, sheetBox(), "sheet|page heading");
  v.text(t.questions, sheetBox(), "sheet|questions heading");
  v.text(t.answers, sheetBox(), "sheet|answers heading");
  v.text(t.answersOfRun, sheetBox(), "sheet|answers of a run");
  t.items.resize(v.count(t.items.size(), "sheet|item|title"));
  for (std::size_t k = 0; k < t.items.size(); ++k) {
    v.fixed(t.items[k].item, static_cast<int>(k + 1));
    v.text(t.items[k].title, sheetBox(), "sheet|item|title ", k + 1);
    SheetItemTexts& item = t.items[k];
    item.inputs.resize(v.count(item.inputs.size(), "sheet|item|inputs ", k + 1, "|input"));
    for (std::size_t j = 0; j < item.inputs.size(); ++j)
      v.text(item.inputs[j], sheetBox(), "sheet|item|inputs ", k + 1, "|input ", j + 1);
    // The essays (items 1 to 4) have no goal and no extension: only the diagrams do.
    if (k >= 4) {
      v.text(item.goal, sheetBox(), "sheet|item|goal ", k + 1);
      v.text(item.extension.question, sheetBox(), "sheet|item|extension ", k + 1);
      v.text(item.extension.answer, sheetBox(), "sheet|item|extension answer ", k + 1);
    }
  }
  // The legend under each diagram: what each ink of an item stands for. Which inks an item draws is
  // layout, the same in every edition; the words are the edition's.
  v.text(t.lightInk, sheetBox(), "sheet|legend|light");
  struct Ink {
    int item;
    int ink;
    const char* name;
  };
  static constexpr Ink kInks[] = {
      {5, palette::kGreen, "green"}, {5, palette::kCyan, "cyan"}, {5, palette::kLightGrey, "light grey"},
      {5, palette::kYellow, "yellow"}, {5, palette::kWhite, "white"}, {5, palette::kLightGreen, "light green"},
      {6, palette::kYellow, "yellow"}, {6, palette::kDarkGrey, "dark grey"}, {6, palette::kCyan, "cyan"},
      {6, palette::kLightCyan, "light cyan"}, {6, palette::kGreen, "green"},
      {6, palette::kLightGreen, "light green"}, {6, palette::kLightGrey, "light grey"},
      {7, palette::kYellow, "yellow"}, {7, palette::kCyan, "cyan"}, {7, palette::kGreen, "green"},
      {8, palette::kYellow, "yellow"}, {8, palette::kLightGrey, "light grey"},
      {8, palette::kDarkGrey, "dark grey"}, {8, palette::kLightCyan, "light cyan"},
      {8, palette::kWhite, "white"}, {8, palette::kGreen, "green"}, {8, palette::kLightGreen, "light green"},
      {8, palette::kCyan, "cyan"}, {8, palette::kLightMagenta, "light magenta"}, {9, palette::kWhite, "white"},
      {9, palette::kYellow, "yellow"}, {9, palette::kLightCyan, "light cyan"}, {9, palette::kCyan, "cyan"},
      {9, palette::kLightGreen, "light green"}, {9, palette::kGreen, "green"},
      {9, palette::kLightRed, "light red"}, {9, palette::kLightGrey, "light grey"},
      {9, palette::kBrown, "brown"}, {10, palette::kLightGreen, "light green"}, {10, palette::kGreen, "green"},
      {10, palette::kCyan, "cyan"}, {10, palette::kLightCyan, "light cyan"},
      {10, palette::kLightMagenta, "light magenta"}, {10, palette::kDarkGrey, "dark grey"},
      {10, palette::kLightGrey, "light grey"},
  };
  t.inks.resize(std::size(kInks));
  for (std::size_t k = 0; k < t.inks.size(); ++k) {
    v.fixed(t.inks[k].item, kInks[k].item);
    v.fixed(t.inks[k].ink, kInks[k].ink);
    v.text(t.inks[k].what, sheetBox(), "sheet|legend|item ", kInks[k].item, "|", kInks[k].name);
  }
  // A screen shown with its echo layer (items 5, 6, 8 and 10 have one): the layer's formulas and
  // the questions asked once a run.
  v.text(t.echoHeading, sheetBox(), "sheet|echo|heading");
  static constexpr int kEchoItems[] = {5, 6, 8, 10};
  t.echoes.resize(std::size(kEchoItems));
  for (std::size_t k = 0; k < t.echoes.size(); ++k) {
    SheetEchoTexts& echo = t.echoes[k];
    const int item = kEchoItems[k];
    v.fixed(echo.item, item);
    echo.formulas.resize(v.count(echo.formulas.size(), "sheet|echo|item ", item, "|formula"));
    for (std::size_t j = 0; j < echo.formulas.size(); ++j)
      v.text(echo.formulas[j], sheetBox(), "sheet|echo|item ", item, "|formula ", j + 1);
    echo.questions.resize(v.count(echo.questions.size(), "sheet|echo|item ", item, "|question"));
    for (std::size_t j = 0; j < echo.questions.size(); ++j) {
      v.text(echo.questions[j].question, sheetBox(), "sheet|echo|item ", item, "|question ", j + 1);
      v.text(echo.questions[j].answer, sheetBox(), "sheet|echo|item ", item, "|answer ", j + 1);
    }
  }
  std::vector<std::string_view> names;
  for (const SheetScreenTexts& s : t.screens) names.push_back(s.screen);
  names = v.keys(names, "sheet|screen|");
  t.screens.resize(names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    SheetScreenTexts& s = t.screens[k];
    s.screen = names[k];
    const std::string_view name = names[k];
    v.text(s.about, sheetBox(), "sheet|screen|", name, "|about");
    s.values.resize(v.count(s.values.size(), "sheet|screen|", name, "|value"));
    for (std::size_t j = 0; j < s.values.size(); ++j)
      v.text(s.values[j], sheetBox(), "sheet|screen|", name, "|value ", j + 1);
    // The predictions (asked before the pictures, on the first page) first, then the other
    // questions: the sheet asks each kind in its own order, so only the order within a kind counts.
    std::stable_partition(s.questions.begin(), s.questions.end(), [](const SheetQuestion& q) { return q.predict; });
    const auto predicted = static_cast<std::size_t>(
        std::count_if(s.questions.begin(), s.questions.end(), [](const SheetQuestion& q) { return q.predict; }));
    const std::size_t predictions = v.count(predicted, "sheet|screen|", name, "|prediction");
    const std::size_t others = v.count(s.questions.size() - predicted, "sheet|screen|", name, "|question");
    s.questions.resize(predictions + others);
    for (std::size_t j = 0; j < predictions; ++j) {
      SheetQuestion& q = s.questions[j];
      q.predict = true;
      v.text(q.question, sheetBox(), "sheet|screen|", name, "|prediction ", j + 1);
      v.text(q.answer, sheetBox(), "sheet|screen|", name, "|prediction answer ", j + 1);
    }
    for (std::size_t j = 0; j < others; ++j) {
      SheetQuestion& q = s.questions[predictions + j];
      q.predict = false;
      v.text(q.question, sheetBox(), "sheet|screen|", name, "|question ", j + 1);
      v.text(q.answer, sheetBox(), "sheet|screen|", name, "|answer ", j + 1);
    }
  }
}

}  // namespace text_fields_detail

// Walks every text of an edition but the sheet's words, in the catalogue's order.
template <class V>
void describeScreenTexts(EditionTexts& t, V& v) {
  using namespace text_fields_detail;
  v.header(t.programName, "X-Orvelt-Program");
  v.header(t.editionName, "X-Orvelt-Edition");
  v.headerColor(t.lightClocks.movingSeenAtRestColor, "X-Orvelt-Moving-Clock-Colour");
  v.headerColor(t.lightClocks.restSeenMovingColor, "X-Orvelt-Rest-Clock-Colour");
  describeShell(t.shell, v);
  describePages(t.pages, v);
  describeSpacetime(t.spacetime, v);
  describeLightClocks(t.lightClocks, v);
  describeDilatation(t.dilatation, v);
  describeWatching(t.watching, v);
  describeTwins(t.twins, v);
  describeCommandLine(t.commandLine, v);
}

// Walks every text of an edition in the catalogue's order. `withSheet` false leaves out the sheet's
// words (the browser edition prints no sheet).
template <class V>
void describeTexts(EditionTexts& t, V& v, bool withSheet = true) {
  describeScreenTexts(t, v);
  if (withSheet) {
    v.headerDecimalSign(t.sheet.decimalMark);
    text_fields_detail::describeSheet(t.sheet, v);
  }
}

}  // namespace orvelt
