// The Dutch edition of menu item 10: its texts, each as long as its catalogue entry, and where
// they stand on the screen at each of the eleven space-bar waits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(TwinTextsDutch, EachTextHasItsCatalogueLength) { ExpectTwinTextLengths(catalogue().twins, true); }

TEST(TwinParadoxDutch, TitlesAndCaptionsAtEachWait) {
  // In a raw string the \n stays a backslash and an n. The eleven blanks answer the eleven waits
  // checked next.
  const Session s = RunSession(R"(10\n0.5\n           )");
  const auto waits = s.pausesOf("space");
  // The tables below index the waits up to 10, so a shorter run must stop here.
  ASSERT_EQ(waits.size(), 11u);

  // Waits count from 0. Waits 0 and 4 show a title and the table after this one takes the other
  // nine, so each of the eleven is checked once.
  struct Title {
    std::size_t wait;
    std::string standpoint;
    int titleColor, standpointColor;
  };
  for (const Title& t : {Title{0, "               Standpunt van de thuisblijver...", 2, 11},
                         Title{4, "               Standpunt van de reiziger...", 3, 10}}) {
    EXPECT_EQ(waits[t.wait]->row(15), "               De Tweelingparadox:");
    EXPECT_EQ(waits[t.wait]->rowColor(15), t.titleColor);
    EXPECT_EQ(waits[t.wait]->row(17), t.standpoint);
    EXPECT_EQ(waits[t.wait]->rowColor(17), t.standpointColor);
  }

  struct Shown {
    std::size_t wait;
    std::string caption;
    int color;
  };
  for (const Shown& c : {Shown{1, "heenreis: beweging snelheid v", 10}, Shown{2, "terugreis: beweging snelheid -v", 10},
                         Shown{3, "Aangekomen...", 10},
                         Shown{5, "vertrek: ogenblikkelijke acceleratie rust -> beweging snelh. v", 10},
                         Shown{6, "heenreis: beweging snelheid v", 10},
                         Shown{7, "omkeren: ogenblikkelijke acceleratie +v  ->  -v", 10},
                         Shown{8, "terugreis: beweging snelheid -v", 10},
                         Shown{9, "aankomst: ogenblikkelijke acceleratie beweging -v -> rust", 10},
                         Shown{10, "eigentijd thuisblijver 'verloren' in tijdsbeschrijving reiziger", 13}}) {
    EXPECT_EQ(waits[c.wait]->row(1), c.caption);
    EXPECT_EQ(waits[c.wait]->rowColor(1), c.color) << c.caption;
    // The caption of wait 5 has 62 characters and that of wait 6 only 29. The blanks after the
    // short one must be printed in its colour as far as column 62, so that they cover the longer
    // text.
    EXPECT_EQ(waits[c.wait]->cell(1, 62).color, c.color) << c.caption;  // padded to 62 or more
    // The title shown at waits 0 and 4 must be gone from its row while a caption stands.
    EXPECT_EQ(waits[c.wait]->row(15), "");
  }
  EXPECT_EQ(waits[10]->row(28), " -> SPATIE");
  // The eleventh space bar ends the item, so the run stops at a pause of another kind and not at a
  // twelfth wait.
  EXPECT_EQ(s.pauses.back().kind, "int");
}

}  // namespace
}  // namespace orvelt::testing
