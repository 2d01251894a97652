// Menu item 9 in the Dutch edition: the same pass as in English, with the Dutch texts in place.
#include <gtest/gtest.h>

#include "support/session.h"

namespace orvelt::testing {
namespace {

enum Wait { kMenu, kVelocity, kRestDiagram, kMovingDiagram, kLength, kTrail, kResults };

TEST(MeetKijk, PassWithDutchTexts) {
  const Session s = RunSession("9\\n0.9\\n  100\\n0\\n{frames 10}{shot} ");
  ASSERT_GE(s.pauses.size(), 9u);
  EXPECT_EQ(s.pauses[kRestDiagram].row(1), "Kijkruimten volgens xt              ct");
  // Only the 24 characters of the caption are compared, because the axis label further along the
  // row would spoil a whole match. The label is checked next, in columns 62 to 64.
  EXPECT_EQ(s.pauses[kMovingDiagram].row(1).substr(0, 24), "Kijkruimten volgens x't'");
  EXPECT_EQ(s.pauses[kMovingDiagram].row(2).substr(61, 3), "ct'");

  const Pause& legend = s.pauses[kTrail];
  EXPECT_EQ(legend.row(3), "              RELATIVITEIT: verschil tussen meten en kijken");
  EXPECT_EQ(legend.row(5), "                            (geval van eenparige beweging)");
  EXPECT_EQ(legend.row(19), " *** bewegend voorwerp zoals gezien (kijklijn lengten L- en L+)");
  EXPECT_EQ(legend.row(22), "           -> snelheid beta (=v/c) : 0.90");
  EXPECT_EQ(legend.row(24), "           -> Eigenlengte L0 (tussen 0 en 100).............. : 100");
  EXPECT_EQ(legend.row(25), "       Spoor: 1= van lichtlijnen");
  EXPECT_EQ(legend.row(26), "              2= van kijklijnen                     ->  SPOOR:");
  EXPECT_EQ(legend.row(28), "              0= geen spoor");

  const Pause& frame = *s.pausesOf("shot").at(0);
  EXPECT_EQ(frame.row(1), "Meten...                            ct");
  EXPECT_EQ(frame.row(3), "Kijken...");

  // The same pass as in English: 59 + 25 + 50 frames, and the short Dutch labels fully covered.
  const Pause& results = *s.pausesOf("space").at(2);
  // The script lets 10 frames pass before the shot, and these are not in the count at this pause:
  // 124 + 10 = 134.
  EXPECT_EQ(results.frames + 10, 134);
  EXPECT_EQ(results.row(1), "   Lengten:                         ct");
  // With L0 = 100 and beta = 0.9, L = 100 * SQR(0.19) = 43.6, shown as 44. The lengths seen are
  // 43.6 / 0.1 = 436 and 43.6 / 1.9 = 23, the speeds 0.9 / 0.1 = 9.00 and 0.9 / 1.9 = .47.
  EXPECT_EQ(results.row(3), "meting beweging     44");
  EXPECT_EQ(results.row(4), "kijk nadering      436");
  EXPECT_EQ(results.row(5), "kijk verwijdering   23");
  EXPECT_EQ(results.row(7), "   Snelheden:");
  EXPECT_EQ(results.row(9), "kijk nadering     9.00");
  EXPECT_EQ(results.row(10), "kijk verwijdering  .47");
  EXPECT_EQ(results.row(28).substr(0, 10), " -> SPATIE");
}

}  // namespace
}  // namespace orvelt::testing
