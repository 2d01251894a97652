// Menu item 7 in the Dutch edition: its own introduction layout, the "0=doorgaan" prompt that
// still leaves the first procedure, the counters with the shorter labels, and the text lengths.
//
// A shot timed {frames N} is taken at the end of the Nth frame delay; a return point reached in
// frame N has its counters printed before frame N + 1, so the shot after N + 1 frames shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(DilatationItemNl, IntroductionScreensFollowTheirLayout) {
  const DilatationTexts& texts = catalogue().dilatation;
  const Session s = RunSession("7\n0\n0\n");
  ASSERT_EQ(s.pauses.size(), 4u);

  // Time dilatation: three lines, an empty one, four lines and two empty rows (10 to 19).
  const Pause& time = s.pauses[1];
  EXPECT_EQ(time.row(3), "              RELATIVITEIT: de ruimtetijd-structuur");
  EXPECT_EQ(time.row(5), std::string(14, ' ') + std::string(kCreditLine));
  EXPECT_EQ(time.row(7), "              De tijddilatatie");
  const bool timeLines[] = {true, true, true, false, true, true, true, true, false, false};
  for (int row = 8; row <= 19; ++row) {
    const bool filled = row >= 10 && timeLines[row - 10];
    EXPECT_EQ(!time.row(row).empty(), filled) << "row " << row;
    if (filled) {
      EXPECT_EQ(time.row(row), texts.timeIntro[row - 10]) << "row " << row;
      EXPECT_EQ(time.rowColor(row), 15) << "row " << row;
    }
  }
  EXPECT_EQ(time.row(20), "           -> snelheid beta (=v/c, tussen .02 en .98, 0=doorgaan) :");

  // Length contraction: the same banner as elsewhere in this edition; two lines, an empty one,
  // three, an empty one, four and two empty rows (11 to 23).
  const Pause& length = s.pauses[2];
  EXPECT_EQ(length.row(3), "              RELATIVITEIT: de ruimtetijd-structuur");
  EXPECT_EQ(length.row(7), "              De lengtecontractie");
  EXPECT_EQ(length.row(8), "              en relativiteit van gelijktijdigheid");
  const bool lengthLines[] = {true, true, false, true, true, true, false, true, true, true, true, false, false};
  for (int row = 9; row <= 23; ++row) {
    const bool filled = row >= 11 && lengthLines[row - 11];
    EXPECT_EQ(!length.row(row).empty(), filled) << "row " << row;
    if (filled) {
      EXPECT_EQ(length.row(row), texts.lengthIntro[row - 11]) << "row " << row;
      EXPECT_EQ(length.rowColor(row), 15) << "row " << row;
    }
  }
  EXPECT_EQ(length.row(24), "           -> snelheid beta (=v/c, tussen .02 en .98, 0=END) :");

  // "0=doorgaan" and "0=END" alike: the 0 ends each procedure, and the menu comes back.
  EXPECT_EQ(s.pauses[3].row(27), "          ->  KEUZE:");
  EXPECT_EQ(s.totalFrames, 0);
}

TEST(DilatationItemNl, CountersStandRightAfterTheShorterLabels) {
  // beta 0.6: clock 2's return after 126 frames shows 1.0 of its own time, 1.2 of clock 1's.
  const Session time = RunSession("7\n0.6\n{frames 127}{shot}");
  ASSERT_EQ(time.pausesOf("shot").size(), 1u);
  const Pause& t = *time.pausesOf("shot")[0];
  EXPECT_EQ(t.row(3), "              RELATIVITEIT: tijddilatatie beta .60");
  EXPECT_EQ(t.row(24), "              eigen retourtijd klok 1.........:  1.0");
  EXPECT_EQ(t.row(25), "              eigen retourtijd klok 2.........:  1.0");
  EXPECT_EQ(t.row(26), "              retourtijd klok 2 volgens klok 1:  1.2");
  EXPECT_EQ(t.row(28), "(-> SPATIE...)");
  EXPECT_EQ(t.cell(25, 52).color, 10);

  // beta 0.6: the ray along the arm reaches the far end after 100 frames (1.0), both rays of
  // clock 2 are back after 126 (1.0, 1.2, 1.2).
  const Session length = RunSession("7\n0\n0.6\n{frames 101}{shot}{frames 26}{shot}");
  ASSERT_EQ(length.pausesOf("shot").size(), 2u);
  const Pause& reflected = *length.pausesOf("shot")[0];
  EXPECT_EQ(reflected.row(3), "              RELATIVITEIT: lengtecontractie beta .60");
  EXPECT_EQ(reflected.row(27), "              retourtijd 'hor.' klok 2 volgens klok 1 :  1.0");
  EXPECT_EQ(reflected.row(26), "              retourtijd 'vert.' klok 2 volgens klok 1:  0.6");
  const Pause& back = *length.pausesOf("shot")[1];
  EXPECT_EQ(back.row(24), "              eigen retourtijd klok 1................ :  1.0");
  EXPECT_EQ(back.row(25), "              eigen retourtijd ('vert.') klok 2...... :  1.0");
  EXPECT_EQ(back.row(26), "              retourtijd 'vert.' klok 2 volgens klok 1:  1.2");
  EXPECT_EQ(back.row(27), "              retourtijd 'hor.' klok 2 volgens klok 1 :  1.2");
  EXPECT_EQ(back.row(28), "(-> SPATIE...)");
}

TEST(DilatationItemNl, IntroductionLinesFitOnARow) { ExpectIntroductionLinesFitOnARow(catalogue().dilatation); }

TEST(DilatationItemNl, EveryTextHasItsLength) { ExpectDilatationTextLengths(catalogue().dilatation, true); }

}  // namespace
}  // namespace orvelt::testing
