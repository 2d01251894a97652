// The numbers on a worksheet are the ones the diagrams were drawn with: a table of velocities, both
// signs, the ends of the range, checked against figures worked out here, and the printed sheet
// checked against what the screens published.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/worksheet_fill.h"
#include "platform/output/worksheet_pdf.h"
#include "platform/output/worksheet_record.h"
#include "shell/program.h"
#include "support/child_process.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"
#include "support/sheet_text.h"
#include "text/catalogue.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {
namespace {

double ValueOf(const SheetRun& run, const std::string& screen, const std::string& name) {
  for (const SheetScreen& s : run.screens)
    if (s.name == screen) {
      const auto v = findValue(s.values, name);
      if (v) return *v;
      ADD_FAILURE() << screen << " published no " << name;
      return NAN;
    }
  ADD_FAILURE() << "no screen " << screen;
  return NAN;
}


// The standard window puts ct = -150 and ct = 150 on the bottom and top rows of pixels.
constexpr double kPixelsPerCt = 479.0 / 300.0;

class WorksheetValues : public ::testing::TestWithParam<float> {
 protected:
  ScratchFolder scratch_{"orvelt-sheet-values"};
};

TEST_P(WorksheetValues, LightClocksPublishWhatTheyDrawAndTheSheetPrintsIt) {
  const float beta = GetParam();
  char typed[16];
  std::snprintf(typed, sizeof typed, "%.1f", beta);
  const WorksheetRecord record = RecordRun("6\n" + std::string(typed) + "\n        ");
  const std::vector<SheetRun> runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  const SheetRun& run = runs[0];
  const std::vector<std::string> names = {"clock at rest",        "clock in motion",     "moving clock seen at rest",
                                          "rest clock seen moving", "simultaneity at rest", "simultaneity moving",
                                          "mutual clocks at rest", "mutual clocks moving"};
  ASSERT_EQ(run.screens.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(run.screens[i].name, names[i]);
  EXPECT_FLOAT_EQ(*findValue(run.inputs, "beta"), beta);

  const double b = beta, magnitude = std::fabs(b);
  const double gamma = 1 / std::sqrt(1 - b * b);
  const double R = static_cast<float>(magnitude * 20 + 30);
  const double Rc = static_cast<float>(std::sqrt(1 - b * b) * R);
  EXPECT_NEAR(ValueOf(run, "clock at rest", "gamma"), gamma, 1e-6);
  EXPECT_NEAR(ValueOf(run, "clock at rest", "tick at rest"), 2 * Rc, 1e-4);
  EXPECT_NEAR(ValueOf(run, "clock at rest", "tick at rest px"), 2 * Rc * kPixelsPerCt, 1e-3);
  EXPECT_NEAR(ValueOf(run, "clock in motion", "own tick"), 2 * R, 1e-6);
  EXPECT_NEAR(ValueOf(run, "moving clock seen at rest", "first turn"), Rc / (1 + magnitude), 1e-4);
  EXPECT_NEAR(ValueOf(run, "moving clock seen at rest", "second turn"), Rc / (1 - magnitude), 1e-3);
  // The moving clock's tick, 2R in its own time, lasts gamma times as long in the rest frame.
  EXPECT_NEAR(ValueOf(run, "moving clock seen at rest", "tick ratio"), gamma, 1e-5);
  EXPECT_NEAR(ValueOf(run, "rest clock seen moving", "rest tick ratio"), gamma, 1e-5);
  EXPECT_NEAR(ValueOf(run, "simultaneity moving", "moving tick"), 2 * R * gamma, 1e-3);
  EXPECT_NEAR(ValueOf(run, "mutual clocks moving", "lines apart"), R / gamma, 1e-4);

  // What the sheet prints is what the screens published, in the sheet's rounding.
  const std::string text = SheetText(record, scratch_.path());
  const auto printed = [&](const std::string& screen, const std::string& name, int decimals) {
    return formatDecimal(ValueOf(run, screen, name), decimals, '.');
  };
  EXPECT_NE(text.find("v/c = " + formatDecimal(b, 2, '.')), std::string::npos);
  EXPECT_NE(text.find("γ = 1/√(1 − β²) = " + printed("clock at rest", "gamma", 4)), std::string::npos) << text;
  EXPECT_NE(text.find("Tick at rest: 2·Rc = " + printed("clock at rest", "tick at rest", 2) + " units of ct, " +
                      formatDecimal(ValueOf(run, "clock at rest", "tick at rest") * ValueOf(run, "clock at rest", "mm per unit"), 1,
                                    '.') +
                      " mm"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("the ratio is " + printed("moving clock seen at rest", "tick ratio", 3) + ", equal to γ = " +
                      formatDecimal(gamma, 4, '.')),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("?}"), std::string::npos) << "a blank without a value: " << text;
}

TEST_P(WorksheetValues, TheTwinsStretchAsDrawnBesideTheFormula) {
  const float beta = GetParam();
  char typed[16];
  std::snprintf(typed, sizeof typed, "%.1f", beta);
  const WorksheetRecord record = RecordRun("10\n" + std::string(typed) + "\n                    ");
  const std::vector<SheetRun> runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].screens.size(), 11u);
  // The turn comes at 0.45 of the scale 150; the outbound present stops at the last whole unit
  // before it, and the swing at the turn ends at (1 + beta^2) times the time of the turn.
  const double b = beta, turn = static_cast<float>(0.45f * 150.0);
  const double drawn = static_cast<float>((1 + b * b) * turn) - static_cast<double>(static_cast<float>((1 - b * b) * 67));
  EXPECT_NEAR(ValueOf(runs[0], "twins lost home time", "drawn stretch"), drawn, 1e-4);
  EXPECT_NEAR(ValueOf(runs[0], "twins lost home time", "textbook stretch"), 2 * b * b * turn, 1e-4);
  const std::string text = SheetText(record, scratch_.path());
  EXPECT_NE(text.find("Drawn stretch: " + formatDecimal(drawn, 3, '.')), std::string::npos) << text;
  EXPECT_NE(text.find("= " + formatDecimal(2 * b * b * turn, 3, '.') + ". The drawn stretch is longer"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("?}"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(BothSignsAndTheEnds, WorksheetValues, ::testing::Values(0.1f, -0.1f, 0.9f, -0.9f, 0.5f));

TEST(WorksheetTwins, TheStretchAtOneHalfIsTheOneTheLessonQuotes) {
  const WorksheetRecord record = RecordRun("10\n0.5\n                    ");
  const SheetRun run = record.runs().at(0);
  EXPECT_NEAR(ValueOf(run, "twins lost home time", "drawn stretch"), 34.125, 1e-4);
  EXPECT_NEAR(ValueOf(run, "twins lost home time", "textbook stretch"), 33.75, 1e-4);
}

// Every item's screens, in both of the texts' blanks: nothing on any sheet is left unfilled.
TEST(WorksheetRecordOfRuns, EveryItemFillsEveryBlankAndKeepsItsOrder) {
  ScratchFolder scratch("orvelt-sheet-blanks");
  const WorksheetRecord record = RecordRun(
      "6\n0.6\n        5\n0.3\n   8\n0.3\n             10\n-0.3\n           9\n0.4\n  50\n2\n 0\n"
      "7\n0.5\n{frames 120} 0\n0.7\n{frames 150} 0\n");
  const std::vector<SheetRun> runs = record.runs();
  std::vector<int> items;
  for (const SheetRun& run : runs) items.push_back(run.item);
  EXPECT_EQ(items, (std::vector<int>{6, 5, 8, 10, 9, 7, 7}));
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].screens.size(), 8u);
  EXPECT_EQ(runs[1].screens.size(), 3u);
  EXPECT_EQ(runs[2].screens.size(), 13u);
  EXPECT_EQ(runs[4].screens.size(), 3u);
  EXPECT_EQ(runs[5].screens.at(0).name, "time dilation");
  EXPECT_EQ(runs[6].screens.at(0).name, "length contraction");
  EXPECT_NEAR(*findValue(runs[6].inputs, "beta"), 0.7, 1e-6);
  EXPECT_NEAR(*findValue(runs[4].inputs, "length"), 50, 1e-6);
  for (const SheetRun& run : runs)
    for (const SheetScreen& s : run.screens) {
      EXPECT_FALSE(s.name.empty()) << "item " << run.item;
      const SheetScreenTexts* words = nullptr;
      for (const SheetScreenTexts& t : worksheetTexts().screens)
        if (t.screen == s.name) words = &t;
      EXPECT_NE(words, nullptr) << s.name;
    }
  EXPECT_EQ(SheetText(record, scratch.path()).find("?}"), std::string::npos);

  // A question is filled from the whole run: each name it uses means one value in that run.
  const auto blanksOf = [](std::string_view line) {
    std::vector<std::string> names;
    for (std::size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1)) {
      std::string name(line.substr(open + 1, line.find('}', open) - open - 1));
      if (const std::size_t colon = name.rfind(':'); colon != std::string::npos) name.resize(colon);
      if (name.size() > 3 && name.substr(name.size() - 3) == " mm") name = name.substr(0, name.size() - 3) + " px";
      names.push_back(name);
    }
    return names;
  };
  for (const SheetRun& run : runs)
    for (const SheetScreen& s : run.screens)
      for (const SheetScreenTexts& t : worksheetTexts().screens) {
        if (t.screen != s.name) continue;
        for (const SheetQuestion& q : t.questions)
          for (std::string_view line : {q.question, q.answer})
            for (const std::string& name : blanksOf(line)) {
              std::vector<double> seen;
              for (const SheetScreen& other : run.screens)
                if (const auto v = findValue(other.values, name)) seen.push_back(*v);
              for (double v : seen) EXPECT_NEAR(v, seen.front(), 1e-3) << s.name << ": " << name;
            }
      }
}

// A screen shown again takes the place of its first showing; a re-prompt after another key
// is the same showing; an animation left without a wait keeps its last picture.
TEST(WorksheetRecordOfRuns, AScreenShownAgainReplacesTheEarlierShowing) {
  Screen screen;
  WorksheetRecord record;
  record.keepPictures(true);
  record.published(Publication::Item, {}, 6, screen);
  record.published(Publication::Input, "beta", 0.5, screen);
  record.published(Publication::Screen, "a", 0, screen);
  record.published(Publication::Value, "v", 1, screen);
  record.spaceWait(screen);
  record.spaceWait(screen);  // a key other than the space bar: the same picture asked again
  record.published(Publication::Screen, "b", 0, screen);
  record.spaceWait(screen);
  record.published(Publication::Screen, "a", 0, screen);  // back to "a"
  record.published(Publication::Value, "v", 2, screen);
  screen.setMode();
  screen.setWindow(0, 0, 639, 479);
  screen.point(5, 5, 14);
  record.spaceWait(screen);
  record.published(Publication::Screen, "anim", 1, screen);  // left by a key
  screen.point(7, 7, 12);
  record.animationFrame(screen);
  screen.point(7, 7, 13);  // drawn after the last frame delay: not in the animation's last frame
  record.published(Publication::Screen, "intro", 0, screen);
  record.finish(screen, false);
  const std::vector<SheetRun> runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].screens.size(), 3u);
  EXPECT_EQ(runs[0].screens[0].name, "a");
  EXPECT_EQ(*findValue(runs[0].screens[0].values, "v"), 2);
  EXPECT_EQ(runs[0].screens[1].name, "b");
  EXPECT_EQ(runs[0].screens[2].name, "anim");
  EXPECT_EQ((*runs[0].screens[2].pixels)[(kScreenHeight - 1 - 7) * kScreenWidth + 7], 12);
}

// The record keeps no pictures, and a run whose record would pass its limit stops with that
// failure rather than running out of memory.
TEST(WorksheetRecordOfRuns, ARecordPastItsLimitStopsTheRun) {
  WorksheetRecord record;
  record.limitBytes(std::size_t{1} << 20);
  long tapped = 0;
  record.setPictureTap([&tapped](long, const Pixels&, const SheetDrawing&) { ++tapped; });
  HeadlessBackend backend(parseKeyScript(std::string(80, ' ').insert(0, "6\n0.5\n") + "\n\n"),
                          parseTimeOfDay("12:00:00").value(), nullptr);
  backend.addOutput(&record);
  EXPECT_EQ(RunProgram(backend), ProgramEnd::Exit);
  backend.finish("exit");
  const std::vector<SheetRun> runs = record.runs();
  ASSERT_EQ(runs.size(), 1u);
  for (const SheetScreen& shown : runs[0].screens) EXPECT_EQ(shown.pixels, nullptr);
  EXPECT_EQ(tapped, 8);
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += "6\n0.5\n        ";
  WorksheetRecord small;
  small.limitBytes(std::size_t{64} << 10);
  HeadlessBackend longer(parseKeyScript(keys + "\n\n"), parseTimeOfDay("12:00:00").value(), nullptr);
  longer.addOutput(&small);
  try {
    RunProgram(longer);
    ADD_FAILURE() << "the run went on past the limit";
  } catch (const MessageError& e) {
    EXPECT_EQ(e.message().id, MessageId::SheetTooLong);
    EXPECT_LT(small.runs().size(), 100u);
  }
}

// Going back plays the pass again unseen and publishing nothing; at the wait shown again the
// record takes up from what it held there: that wait's screen as first kept, the screens after
// it replaced in their places, and a run shown meanwhile (item 8's) kept.
TEST(WorksheetRecordOfRuns, GoingBackIntoAnEarlierPassReplacesItsScreensInPlace) {
  Screen screen;
  WorksheetRecord record;
  record.keepPictures(true);
  const auto draw = [&](int color) {
    screen.setMode();
    screen.setWindow(0, 0, 639, 479);
    screen.point(1, 1, color);
  };
  std::shared_ptr<const WorksheetRecord::Place> atB;
  const auto show = [&](const char* name, int color) {
    record.published(Publication::Screen, name, 0, screen);
    draw(color);
    record.published(Publication::Picture, {}, 0, screen);
    record.pauseBegins(false);
    record.spaceWait(screen);
    if (std::string_view(name) == "b") atB = record.place();
  };
  const auto pass = [&](int item) {
    record.published(Publication::Item, {}, 0, screen);
    record.published(Publication::Item, {}, item, screen);
    record.published(Publication::Input, "beta", 0.5, screen);
  };
  pass(6);
  show("a", 1);
  show("b", 2);
  show("c", 3);
  pass(8);
  show("x", 4);
  record.published(Publication::Screen, "x animation", 0, screen);
  record.animationFrame(screen);  // under way when the teacher steps back: withdrawn
  // Back from item 8's animation to item 6's second wait, shown again as it was.
  ASSERT_TRUE(atB);
  record.backTo(*atB);
  record.pauseBegins(false);
  record.spaceWait(screen);
  show("c", 5);
  show("d", 6);
  record.finish(screen, true);
  const std::vector<SheetRun> runs = record.runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].item, 6);
  EXPECT_EQ(runs[1].item, 8);
  ASSERT_EQ(runs[0].screens.size(), 4u);
  const auto colorOf = [](const SheetScreen& s) { return (*s.pixels)[(kScreenHeight - 2) * kScreenWidth + 1]; };
  EXPECT_EQ(colorOf(runs[0].screens[0]), 1);
  EXPECT_EQ(colorOf(runs[0].screens[1]), 2);  // as first kept
  EXPECT_EQ(colorOf(runs[0].screens[2]), 5);  // as last shown
  EXPECT_EQ(runs[0].screens[3].name, "d");
  ASSERT_EQ(runs[1].screens.size(), 1u) << "item 8's animation under way is withdrawn";
  EXPECT_EQ(runs[1].screens[0].name, "x");
  EXPECT_EQ(record.lastRun()->item, 6);  // where the keys ran out
}

TEST(WorksheetFill, BlanksTakeTheEditionsDecimalMarkAndMillimetres) {
  const NamedValues values = {{"gamma", 1.1547005}, {"tick px", 110.85}, {"zero", -0.0001}};
  EXPECT_EQ(fillValues("γ = {gamma}, {gamma:1}, {tick mm} mm, {zero:2}", values, ','), "γ = 1,155, 1,2, 27,7 mm, 0,00");
  EXPECT_EQ(fillValues("{gamma} {missing}", values, '.'), "1.155 {missing?}");
}

}  // namespace
}  // namespace orvelt::testing
