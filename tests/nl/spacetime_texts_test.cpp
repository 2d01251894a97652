/*
 * Checks the Dutch captions of items 5 and 8, both as catalogue texts and as they appear on the
 * screen. A scripted session records its pauses, and ExpectCaptions compares the whole first row
 * of the chosen ones with a row that RowOf builds from texts at columns. Comparing whole rows also
 * catches remains of an earlier caption or a label in the wrong place. Some frame counts and
 * second-row labels are checked besides.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/gauging_top_rows.h"
#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(SpacetimeTextsNl, DutchCaptionsHaveTheirCatalogueLengths) {
  ExpectSpacetimeTextLengths(catalogue().spacetime, true);
}

// A text row as the dumps show it, from texts placed at columns.
std::string RowOf(std::vector<std::pair<int, std::string>> pieces) {
  // Columns count from 1, hence the column - 1. The row starts as 80 blanks and loses its trailing
  // ones at the end: {23, "ct"} gives 22 blanks and "ct". With no text at all, npos + 1 wraps to 0
  // and the result is empty.
  std::string row(80, ' ');
  for (const auto& [column, text] : pieces) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// The pause is an index into Session::pauses, and the colour is that of the first cell of row 1
// only, not of the labels further right.
struct CaptionAt {
  int pause;
  std::vector<std::pair<int, std::string>> row1;
  int color;
};

void ExpectCaptions(const Session& s, const std::vector<CaptionAt>& captions) {
  for (const CaptionAt& c : captions) {
    SCOPED_TRACE(c.pause);
    // Guards the indexing below. A failure here leaves this helper, but the calling test goes on.
    ASSERT_LT(static_cast<std::size_t>(c.pause), s.pauses.size());
    EXPECT_EQ(s.pauses[c.pause].kind, "space");
    EXPECT_EQ(s.pauses[c.pause].row(1), RowOf(c.row1));
    EXPECT_EQ(s.pauses[c.pause].cell(1, 1).color, c.color);
  }
}

TEST(SpacetimeTextsNl, WorldLinesShowTheDutchCaptions) {
  // Pauses 0 and 1 are the menu and the velocity prompt, so the screens waiting for a space start
  // at index 2.
  const Session s = RunSession("5\n0.5\n   ");
  ExpectCaptions(s, {{2, {{1, "Wereldlijn: rust"}, {37, "ct"}}, 15},
                     {3, {{1, "Wereldlijn: beweging"}, {37, "ct"}}, 10},
                     {4, {{1, "Wereldlijnen: licht"}, {37, "ct"}}, 14}});
  EXPECT_EQ(s.pauses[3].cell(2, 51).character, U'c');
  EXPECT_EQ(s.pauses[3].frames, 91);
}

// Each Dutch caption covers the one before it, and what a caption was printed over with blanks
// in colour 0 is gone.
TEST(SpacetimeTextsNl, StructureOfSpaceTimeShowsTheDutchCaptionsInPlace) {
  const Session s = RunSession("8\n0.5\n" + std::string(14, ' '));
  const std::string velocity = "v/c = 0.50";
  // The readout has two decimals and fills columns 70 to 79. The gauging screen at pause 5 shows
  // 0.90 instead of the velocity entered.
  ExpectCaptions(s, {
                        {2, {{1, "R-T als weefsel lichtlijnen"}}, 15},
                        {3, {{1, "R-T als weefsel x/ct lijnen"}, {37, "ct"}}, 15},
                        {4, {{1, "R-T als weefsel x'/ct' lijnen"}}, 10},
                        {5, {{1, "IJking tijdruimte: eenheden"}, {70, "v/c = 0.90"}}, 10},
                        {6, {{1, "Eenheden x,t en x',t'(beta)"}, {37, "ct"}, {70, velocity}}, 15},
                        {7, {{1, "Wereldlijn eenheid x"}, {37, "ct"}, {70, velocity}}, 11},
                        {8, {{1, "Wereldlijn eenheid x'"}, {37, "ct"}, {70, velocity}}, 3},
                        {9, {{1, "Tijddilatatie t' volgens t"}, {37, "ct"}, {70, velocity}}, 13},
                        {10, {{1, "Lengtecontractie x' volgens x"}, {37, "ct"}, {70, velocity}}, 11},
                        {11, {{1, "Tijddilatatie t volgens t'"}, {37, "ct"}, {70, velocity}}, 13},
                        {12, {{1, "Lengtecontractie x volgens x'"}, {37, "ct"}, {70, velocity}}, 11},
                        {13, {{1, "Ruimtetijd volgens canon xt"}, {37, "ct"}}, 15},
                        {14, {{1, "Ruimtetijd volgens canon x't'"}, {37, "ct'"}}, 10},
                    });
  // The pictures themselves are those of the English edition.
  EXPECT_EQ(s.pauses[5].frames, 181);
  EXPECT_EQ(s.pauses[14].frames, 50);
  // The whole second row is compared, so "ct" at column 23 must be the only text on it.
  EXPECT_EQ(s.pauses[14].row(2), RowOf({{23, "ct"}}));
}

// The x' label leaves row 1 to the speed readout in this edition too.
TEST(SpacetimeTextsNl, GaugingSpeedReadoutStaysWholeAtHighVelocity) {
  // These are the captions of pauses 6 to 12 above, in the same order.
  ExpectGaugingTopRowsAtHighVelocity({"Eenheden x,t en x',t'(beta)", "Wereldlijn eenheid x", "Wereldlijn eenheid x'",
                                      "Tijddilatatie t' volgens t", "Lengtecontractie x' volgens x",
                                      "Tijddilatatie t volgens t'", "Lengtecontractie x volgens x'"});
}

}  // namespace
}  // namespace orvelt::testing
