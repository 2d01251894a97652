// The German worksheet's words fit the runs they describe: every screen an item publishes has
// German words, and every blank in them is one the run fills, so that no brace reaches a page.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/worksheet_fill.h"
#include "platform/output/worksheet_record.h"
#include "shell/program.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {
namespace {

// Each key script is played through a headless run that records what every item shows, and the
// German texts are then held against that record. RecordRun yields the recorded runs, and
// ItemWords and ScreenWords look up the words for an item number or a screen name. The test
// gathers the lines of a run's item and screens, then fills them all from that run's one set of
// values. A missing text stops the test, while an unfilled blank is reported and the checking goes
// on.
WorksheetRecord RecordRun(const std::string& keys) {
  WorksheetRecord record;
  HeadlessBackend backend(parseKeyScript(keys), parseTimeOfDay("12:00:00").value(), nullptr);
  // The backend gets only a pointer, so the record is declared before it and outlives it.
  backend.addOutput(&record);
  const ProgramEnd end = RunProgram(backend);
  backend.finish(end == ProgramEnd::Exit ? "exit" : "keys");
  return record;
}

// Gives the first entry with this number, or null when there is none, which the caller must check
// before use.
const SheetItemTexts* ItemWords(int item) {
  for (const SheetItemTexts& t : worksheetTexts().items)
    if (t.item == item) return &t;
  return nullptr;
}

const SheetScreenTexts* ScreenWords(const std::string& name) {
  for (const SheetScreenTexts& t : worksheetTexts().screens)
    if (t.screen == name) return &t;
  return nullptr;
}

// Items 5 to 10, both signs where an item takes them (item 7 positive only, in two parts).
class GermanWorksheetWords : public ::testing::TestWithParam<const char*> {};

TEST_P(GermanWorksheetWords, EveryScreenHasWordsAndEveryBlankIsFilled) {
  const WorksheetRecord record = RecordRun(GetParam());
  const std::vector<SheetRun> runs = record.runs();
  // Without this an empty record would skip the loop and pass with nothing checked.
  ASSERT_FALSE(runs.empty());
  for (const SheetRun& run : runs) {
    NamedValues values = valuesOfRun(run);
    // The test adds these two itself, after the run's own values. They belong together: for beta
    // 0.8, gamma is 1 / sqrt(1 - 0.64) = 1 / 0.6, about 1.667.
    values.emplace_back("try beta", 0.8);
    values.emplace_back("try gamma", 1 / 0.6);
    const SheetItemTexts* item = ItemWords(run.item);
    ASSERT_NE(item, nullptr) << "item " << run.item;
    std::vector<std::string_view> lines = {item->goal, item->extension.question, item->extension.answer};
    lines.insert(lines.end(), item->inputs.begin(), item->inputs.end());
    ASSERT_FALSE(run.screens.empty()) << "item " << run.item;
    for (const SheetScreen& s : run.screens) {
      const SheetScreenTexts* words = ScreenWords(s.name);
      ASSERT_NE(words, nullptr) << "item " << run.item << ": no German words for " << s.name;
      lines.push_back(words->about);
      lines.insert(lines.end(), words->values.begin(), words->values.end());
      for (const SheetQuestion& q : words->questions) {
        lines.push_back(q.question);
        lines.push_back(q.answer);
      }
    }
    for (std::string_view line : lines) {
      EXPECT_TRUE(fillsFrom(line, values)) << "item " << run.item << ": " << fillValues(line, values, ',');
      // Looks at the filled text itself, so a lone brace of either kind fails too.
      EXPECT_EQ(fillValues(line, values, ',').find_first_of("{}"), std::string::npos) << line;
    }
  }
}

// In item 7's script the space after 300 frames leaves the animation and the 0 ends that part: the
// first leads on to length contraction, the second to the menu.
INSTANTIATE_TEST_SUITE_P(
    ItemsFiveToTen, GermanWorksheetWords,
    ::testing::Values("5\n0.5\n   0\n\n", "5\n-0.9\n   0\n\n", "6\n0.5\n        0\n\n", "6\n-0.62\n        0\n\n",
                      "7\n0.47\n{frames 300} 0\n0.47\n{frames 300} 0\n0\n\n", "8\n0.5\n             0\n\n",
                      "8\n-0.3\n             0\n\n", "9\n0.5\n  30\n2\n 0\n0\n\n", "9\n-0.62\n  30\n2\n 0\n0\n\n",
                      "10\n0.5\n           0\n\n", "10\n-0.71\n           0\n\n"));

}  // namespace
}  // namespace orvelt::testing
