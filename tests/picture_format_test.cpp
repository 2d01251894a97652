#include <gtest/gtest.h>

#include "platform/picture_format.h"

namespace orvelt {
namespace {

TEST(PictureFormat, PrintsNumbersThroughTheirPictures) {
  struct Case {
    const char* picture;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"##.#", 0.5, " 0.5"},               // a single 0 before the point
      {"##.#", 1.2, " 1.2"},
      {"##.#", 12.34, "12.3"},
      {"##.#", 0.04, " 0.0"},
      {"##.#", 0.96, " 1.0"},              // rounded to the field's decimals
      {"##.#", -0.5, "-0.5"},              // the minus takes a digit position
      {"##.#", -12.3, "%-12.3"},           // too wide: in full after %
      {"##.#", 123.45, "%123.5"},
      {".##", 0.5, ".50"},                 // no digit position before the point: no 0
      {".##", 0.474, ".47"},
      {".##", 1.5, "%1.50"},
      {"#.##", 0.5, "0.50"},
      {"#.##", 9.0, "9.00"},
      {"#.##", -0.5, "-.50"},
      {"###", 436.4, "436"},
      {"###", 23.0, " 23"},
      {"###", 99.5, "100"},                // a half away from zero
      {"####", -3.0, "  -3"},
      {"######", 1900.2, "  1900"},
      {"###.##", 9.0, "  9.00"},
      {"v/c = #.##", 0.5, "v/c = 0.50"},
      {"RELATIVITY: time dilatation beta .##", 0.5, "RELATIVITY: time dilatation beta .50"},
      {"proper length      ###", 100, "proper length      100"},
      {"no field here", 3, "no field here"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatPicture(c.picture, c.value), c.expected) << c.picture << " " << c.value;
}

}  // namespace
}  // namespace orvelt
