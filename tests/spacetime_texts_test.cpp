#include <gtest/gtest.h>

#include <string_view>

#include "text/catalogue.h"

namespace orvelt {
namespace {

struct TextLength {
  const char* role;
  std::string_view text;
  std::size_t length;
};

// The captions of items 5 and 8 cover each other in place only at the lengths they are meant to have.
TEST(SpacetimeTexts, EnglishCaptionsHaveTheirCatalogueLengths) {
  const SpacetimeTexts& t = catalogue().spacetime;
  for (const TextLength c : {
           TextLength{"world line: rest", t.worldLineRest, 29},
           {"world line: motion", t.worldLineMotion, 29},
           {"world lines: light", t.worldLinesLight, 29},
           {"light fabric", t.lightFabric, 30},
           {"rest fabric", t.restFabric, 30},
           {"rest fabric eraser", t.restFabricEraser, 30},
           {"moving fabric", t.movingFabric, 30},
           {"gauging 1", t.gauging[0], 29},
           {"gauging 2", t.gauging[1], 27},
           {"gauging 3", t.gauging[2], 29},
           {"gauging 4", t.gauging[3], 29},
           {"gauging 5", t.gauging[4], 29},
           {"gauging 6", t.gauging[5], 29},
           {"gauging 7", t.gauging[6], 29},
           {"gauging 8", t.gauging[7], 29},
           {"canonised on xt", t.canonisedRest, 32},
           {"canonised on x't'", t.canonisedMoving, 32},
       })
    EXPECT_EQ(c.text.size(), c.length) << c.role << ": \"" << c.text << "\"";
  EXPECT_EQ(t.restFabricEraser.find_first_not_of(' '), std::string_view::npos);
}

}  // namespace
}  // namespace orvelt
