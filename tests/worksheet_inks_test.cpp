// A printed diagram stays readable in black and white: the sheet redraws each diagram from what
// the item drew, and any two inks of one diagram that a grey print cannot tell apart by lightness
// (L* closer than 20) have different dash patterns, light always dashed, every ink named in the
// legend. Checked over every diagram of items 5 to 10 at two velocities.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/drawing_record.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/worksheet_colours.h"
#include "platform/output/worksheet_inks.h"
#include "platform/output/worksheet_record.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {
namespace {

WorksheetRecord RecordDrawnRun(const std::string& keys) {
  WorksheetRecord record;
  record.keepPictures(true);
  HeadlessBackend backend(parseKeyScript(keys), parseTimeOfDay("12:00:00").value(), nullptr);
  backend.addOutput(&record);
  record.keepDrawing(true);
  const ProgramEnd end = RunProgram(backend);
  backend.finish(end == ProgramEnd::Exit ? "exit" : "keys");
  return record;
}

TEST(WorksheetInks, LightnessIsCieLStarOfTheSrgbColour) {
  // Figures of the CIE L* of sRGB primaries and greys (D65), as published.
  struct Case {
    unsigned rgb;
    double lightness;
  };
  for (const Case c : {Case{0xFFFFFF, 100}, Case{0x000000, 0}, Case{0x808080, 53.59}, Case{0xFF0000, 53.24},
                       Case{0x00FF00, 87.73}, Case{0x0000FF, 32.30}})
    EXPECT_NEAR(lightnessOf(c.rgb), c.lightness, 0.01) << std::hex << c.rgb;
}

TEST(WorksheetInks, AnErasureCancelsWhatItErasesAndTheRecordStaysBounded) {
  DrawingRecord record;
  const DrawStep line{DrawStep::Kind::Line, palette::kYellow, 1, 2, 30, 40};
  DrawStep erase = line;
  erase.color = palette::kErase;
  record.add(line);
  record.add(erase);
  EXPECT_TRUE(record.steps().empty());
  // An erasure of nothing drawn stays, to be painted as paper.
  record.add(DrawStep{DrawStep::Kind::FilledBox, palette::kErase, 0, 0, 10, 10});
  ASSERT_EQ(record.steps().size(), 1u);
  for (std::size_t i = 0; i <= DrawingRecord::kMostSteps; ++i)
    record.add(DrawStep{DrawStep::Kind::Point, palette::kWhite, static_cast<float>(i), 0, 0, 0});
  EXPECT_FALSE(record.complete());
  EXPECT_TRUE(record.steps().empty());
  record.clear();
  EXPECT_TRUE(record.complete());
}

struct DrawnRun {
  int item;
  std::string keys;
};
// A case reads as what it runs: its item and its keys, Enter as \n.
void PrintTo(const DrawnRun& r, std::ostream* out) {
  *out << "item " << r.item << ", keys \"";
  for (const char c : r.keys) *out << (c == '\n' ? std::string("\\n") : std::string(1, c));
  *out << "\"";
}

class WorksheetInksOfItems : public ::testing::TestWithParam<DrawnRun> {};

TEST_P(WorksheetInksOfItems, CloseInksDifferInDashesLightIsDashedAndEveryInkIsNamed) {
  const WorksheetRecord record = RecordDrawnRun(GetParam().keys);
  int diagrams = 0;
  for (const SheetRun& run : record.runs()) {
    for (const SheetScreen& shown : run.screens) {
      if (!shown.graphics || shown.essay) continue;
      SCOPED_TRACE("item " + std::to_string(run.item) + " screen " + shown.name);
      ASSERT_TRUE(shown.drawing);
      // Every picture of the sheet is redrawn from its steps, the animations' last frames too.
      ASSERT_TRUE(shown.drawing->complete);
      EXPECT_LE(shown.drawing->steps.size(), DrawingRecord::kMostSteps);
      ++diagrams;
      const std::vector<int> inks = inksOf(*shown.drawing);
      const auto styles = stylesFor(run.item, *shown.drawing);
      const std::vector<LegendEntry> legend = inkLegend(run.item, *shown.drawing, worksheetTexts());
      for (const int ink : inks) {
        if (isLightInk(run.item, ink)) {
          EXPECT_TRUE(isDashed(styles[ink])) << "light ink " << ink;
        }
        bool named = false;
        for (const LegendEntry& entry : legend) named |= entry.ink == ink && !entry.words.empty();
        EXPECT_TRUE(named) << "ink " << ink << " has no words in the legend";
        for (const int other : inks) {
          if (other <= ink) continue;
          const double apart = std::fabs(lightnessOf(kPrintPalette[ink]) - lightnessOf(kPrintPalette[other]));
          if (apart < kLightnessApart) {
            EXPECT_NE(dashesOf(styles[ink]), dashesOf(styles[other]))
                << "inks " << ink << " and " << other << ", L* " << apart << " apart";
          }
        }
      }
    }
  }
  EXPECT_GT(diagrams, 0);
}

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

INSTANTIATE_TEST_SUITE_P(
    ItemsFiveToTenAtTwoVelocities, WorksheetInksOfItems,
    ::testing::Values(DrawnRun{5, "5\n0.5\n" + Spaces(3) + "0\n\n"}, DrawnRun{5, "5\n-0.71\n" + Spaces(3) + "0\n\n"},
                      DrawnRun{6, "6\n0.5\n" + Spaces(8) + "0\n\n"}, DrawnRun{6, "6\n-0.71\n" + Spaces(8) + "0\n\n"},
                      DrawnRun{7, "7\n0.47\n{frames 300} 0\n0.47\n{frames 300} 0\n0\n\n"},
                      DrawnRun{7, "7\n0.9\n{frames 300} 0\n0.9\n{frames 300} 0\n0\n\n"},
                      DrawnRun{8, "8\n0.5\n" + Spaces(13) + "0\n\n"}, DrawnRun{8, "8\n-0.71\n" + Spaces(13) + "0\n\n"},
                      DrawnRun{9, "9\n0.5\n  30\n2\n 0\n0\n\n"}, DrawnRun{9, "9\n-0.62\n  30\n2\n 0\n0\n\n"},
                      DrawnRun{10, "10\n0.5\n" + Spaces(11) + "0\n\n"},
                      DrawnRun{10, "10\n-0.71\n" + Spaces(11) + "0\n\n"}),
    [](const ::testing::TestParamInfo<DrawnRun>& info) {
      return "item" + std::to_string(info.param.item) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace orvelt::testing
