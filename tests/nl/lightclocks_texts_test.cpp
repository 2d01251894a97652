// Item 6's captions in the Dutch edition: all 29 characters long, and the two clocks seen from
// the other frame in colours of this edition (light green and light cyan) except on the
// mutual-clocks screens.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(LightClockTextsNl, DutchCaptionsHaveTheirCatalogueLengths) {
  ExpectLightClockTextLengths(catalogue().lightClocks, true);
}

TEST(LightClockTextsNl, EachDutchScreenShowsItsCaptionInItsColour) {
  struct Caption {
    std::string text;
    int colour;
  };
  const std::vector<Caption> expected = {
      {"Symm. lichtklok in rust      ", 11}, {"Symm. lichtklok bewegend     ", 10},
      {"Lichtkl. bew. gezien dr. rust", 10}, {"Lichtkl. rust gezien dr. bew.", 11},
      {"Gelijktijdigheid: rust       ", 11}, {"Gelijktijdigheid: beweging   ", 10},
      {"Lichtkl. bew. gezien dr. rust", 3},  {"Lichtkl. rust gezien dr. bew.", 2},
  };
  const Session s = RunSession("6\\n0.5\\n        ");
  const std::vector<const Pause*> waits = s.pausesOf("space");
  ASSERT_EQ(waits.size(), expected.size());
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE("screen " + std::to_string(i));
    std::string row;
    for (int c = 1; c <= static_cast<int>(expected[i].text.size()); ++c)
      row += static_cast<char>(waits[i]->cell(1, c).character);
    EXPECT_EQ(row, expected[i].text);
    EXPECT_EQ(waits[i]->rowColor(1), expected[i].colour);
  }
  // The editions draw the same figures: the Dutch run takes as many frames.
  const long frames[] = {70, 82, 95, 102, 0, 0, 0, 0};
  for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_EQ(waits[i]->frames, frames[i]) << "screen " << i;
}

}  // namespace
}  // namespace orvelt::testing
