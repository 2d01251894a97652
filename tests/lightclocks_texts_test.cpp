// Item 6's captions in the English edition: the texts with their lengths, and the caption each
// of the eight screens shows at row 1, in its colour.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

// The flag selects the edition whose lengths are expected: false here, true in the Dutch test that
// calls the same helper.
TEST(LightClockTexts, EnglishCaptionsHaveTheirCatalogueLengths) {
  ExpectLightClockTextLengths(catalogue().lightClocks, false);
}

TEST(LightClockTexts, EachEnglishScreenShowsItsCaptionInItsColour) {
  struct Caption {
    std::string text;
    int colour;
  };
  // Trailing blanks belong to the texts: they pad the captions to 29 characters, or to 31 for the
  // two that name both frames.
  const std::vector<Caption> expected = {
      {"Symm. light clock at rest    ", 11},   {"Symm. light clock in motion  ", 10},
      {"Moving l.cl. as seen at rest   ", 3},  {"L.cl. at rest as seen in motion", 2},
      {"Simultaneity: at rest        ", 11},   {"Simultaneity: in motion      ", 10},
      {"Moving l.cl. as seen at rest   ", 3},  {"L.cl. at rest as seen in motion", 2},
  };
  // Captions and colours must not depend on the sign of the velocity, so the same table serves
  // both runs.
  for (const char* beta : {"0.5", "-0.5"}) {
    SCOPED_TRACE(beta);
    // The script picks item 6, enters beta and then gives eight spaces, one for each screen.
    const Session s = RunSession(std::string("6\\n") + beta + "\\n        ");
    const std::vector<const Pause*> waits = s.pausesOf("space");
    // This has to stop the test on a mismatch, because the loop indexes both lists with the same
    // i.
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t i = 0; i < waits.size(); ++i) {
      SCOPED_TRACE("screen " + std::to_string(i));
      std::string row;
      // Reading cell by cell keeps the padding blanks in the comparison and leaves out whatever
      // stands to the right of the caption.
      for (int c = 1; c <= static_cast<int>(expected[i].text.size()); ++c)
        row += static_cast<char>(waits[i]->cell(1, c).character);
      EXPECT_EQ(row, expected[i].text);
      EXPECT_EQ(waits[i]->rowColor(1), expected[i].colour);
    }
  }
}

}  // namespace
}  // namespace orvelt::testing
