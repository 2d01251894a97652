// The screen's drawing: window mapping, lines with their end points and clipping, boxes,
// circles and points, as pixels on the 640x480 screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/screen.h"

namespace orvelt {
namespace {

int litPixels(const Screen& s, int color = -1) {
  int n = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.pixel(x, y) != 0 && (color < 0 || s.pixel(x, y) == color)) ++n;
  return n;
}

Screen standardScreen() {
  Screen s;
  s.setWindow(-195, -150, 195, 150);
  return s;
}

TEST(ScreenWindow, MapsCornersWhateverTheirOrderWithYUpwards) {
  for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{-195, -150, 195, 150}, {195, 150, -195, -150},
                                       {-195, 150, 195, -150}}) {
    Screen s;
    s.setWindow(x1, y1, x2, y2);
    s.point(-195, 150, 1);   // top left
    s.point(195, -150, 2);   // bottom right
    s.point(0, 0, 3);        // the centre
    EXPECT_EQ(s.pixel(0, 0), 1);
    EXPECT_EQ(s.pixel(639, 479), 2);
    EXPECT_EQ(s.pixel(320, 240), 3);
  }
}

TEST(ScreenWindow, ClearKeepsWindowAndTextColourAndHomesTheCursor) {
  Screen s = standardScreen();
  s.setTextColor(12);
  s.locate(20, 30);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 1);
  EXPECT_EQ(s.textColor(), 12);
  s.point(0, 0, 5);
  EXPECT_EQ(s.pixel(320, 240), 5);
}

struct LineCase {
  const char* name;
  float x1, y1, x2, y2;
  int firstX, firstY, lastX, lastY;  // the end points as pixels
  int pixels;                        // how many pixels the line lights
};

TEST(ScreenLine, LightsBothEndPointsAndOnePixelPerStepOfTheLongerAxis) {
  const LineCase cases[] = {
      {"horizontal", 10, 20, 30, 20, 10, 20, 30, 20, 21},
      {"vertical downwards", 5, 40, 5, 10, 5, 40, 5, 10, 31},
      {"steep", 0, 0, 3, 10, 0, 0, 3, 10, 11},
      {"shallow backwards", 100, 50, 0, 40, 100, 50, 0, 40, 101},
      {"a single point", 7, 7, 7, 7, 7, 7, 7, 7, 1},
      {"diagonal", 0, 0, 479, 479, 0, 0, 479, 479, 480},
  };
  for (const LineCase& c : cases) {
    Screen s;  // pixel coordinates
    s.line(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(s.pixel(c.firstX, c.firstY), 9) << c.name;
    EXPECT_EQ(s.pixel(c.lastX, c.lastY), 9) << c.name;
    EXPECT_EQ(litPixels(s), c.pixels) << c.name;
  }
}

TEST(ScreenLine, ContinuesFromTheLastPointReferenced) {
  Screen s;
  s.line(10, 10, 20, 10, 4);
  s.lineTo(20, 30, 5);  // from the end of the previous line
  EXPECT_EQ(s.pixel(20, 25), 5);
  s.circle(100, 100, 5, 6);
  s.lineTo(100, 140, 7);  // from the circle's centre
  EXPECT_EQ(s.pixel(100, 101), 7);
  s.point(300, 300, 8);
  s.lineTo(310, 300, 2);  // from the point set
  EXPECT_EQ(s.pixel(305, 300), 2);
}

TEST(ScreenLine, IsClippedAtTheScreenEdgesWithoutWrapping) {
  // The weave of light lines starts at x = -390, twice the half width outside the window.
  Screen s = standardScreen();
  s.line(-540, -150, -240, 150, 7);  // wholly to the left of the screen
  EXPECT_EQ(litPixels(s), 0);
  s.line(-390, -150, 390, 150, 7);  // through the centre, both ends far outside
  EXPECT_EQ(s.pixel(320, 240), 7);
  EXPECT_EQ(s.pixel(0, 359), 7);    // x = -195 lies at y = -75: 239.5 + 75 * 479/300 = 359.25
  EXPECT_EQ(s.pixel(639, 120), 7);  // and x = 195 at y = 75
  EXPECT_EQ(litPixels(s), 640);     // one pixel per column, nothing wrapped round
}

TEST(ScreenLine, SurvivesCoordinatesFarBeyondTheScreen) {
  Screen s = standardScreen();
  const float huge = 1e30f, inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  s.line(-huge, 0, huge, 0, 3);
  EXPECT_EQ(litPixels(s, 3), 640);
  s.line(0, -inf, 0, inf, 4);
  s.line(nan, 0, 10, 10, 5);
  s.circle(0, 0, huge, 6);
  s.circle(nan, nan, 3, 6);
  s.point(huge, -huge, 6);
  s.filledBox(-huge, -huge, huge, huge, 0);
  EXPECT_EQ(litPixels(s), 0);
}

// Each pixel of a line is the nearest (a half up) to the exact line at each column or row of its
// longer axis: the plain formula in doubles, against the screen's own stepping, over lines of
// every slope, through half-way cases, from far outside and with sub-pixel ends.
TEST(ScreenLine, EveryPixelIsTheNearestToTheLineAtEachStepOfItsLongerAxis) {
  const auto reference = [](double x1, double y1, double x2, double y2) {
    Pixels pixels{};
    const auto near = [](double v) { return std::floor(v + 0.5); };
    x1 = near(x1), y1 = near(y1), x2 = near(x2), y2 = near(y2);
    const auto put = [&](double x, double y) {
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
        pixels[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = 15;
    };
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
      if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
      for (double x = std::max(x1, 0.0); x <= std::min(x2, kScreenWidth - 1.0); ++x)
        put(x, x1 == x2 ? y1 : near(y1 + (x - x1) * (y2 - y1) / (x2 - x1)));
    } else {
      if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
      for (double y = std::max(y1, 0.0); y <= std::min(y2, kScreenHeight - 1.0); ++y)
        put(near(x1 + (y - y1) * (x2 - x1) / (y2 - y1)), y);
    }
    return pixels;
  };
  std::uint32_t seed = 12345;
  const auto next = [&seed](double span) {
    seed = seed * 1664525u + 1013904223u;
    return (static_cast<double>(seed >> 8) / (1 << 24) - 0.5) * span;
  };
  for (int k = 0; k < 3000; ++k) {
    // Most lines near the screen, some from far outside, some with ends a quarter pixel off.
    const double span = k % 10 == 0 ? 4e6 : (k % 3 == 0 ? 1500 : 700);
    double x1 = 320 + next(span), y1 = 240 + next(span), x2 = 320 + next(span), y2 = 240 + next(span);
    if (k % 4 == 0) x1 = std::floor(x1) + 0.25, y2 = std::floor(y2) + 0.5;
    if (k % 7 == 0) y2 = y1 + (x2 - x1) / 2;  // a slope of one half: every other step half way
    Screen screen;
    screen.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), 15);
    const Pixels expected = reference(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                      static_cast<float>(y2));
    ASSERT_TRUE(screen.pixels() == expected) << "line " << k << ": " << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

TEST(ScreenBox, OutlinesOrFillsTheRectangleBetweenTwoCorners) {
  Screen s;
  s.box(30, 10, 10, 20, 2);  // corners in any order
  EXPECT_EQ(s.pixel(10, 10), 2);
  EXPECT_EQ(s.pixel(30, 20), 2);
  EXPECT_EQ(s.pixel(20, 15), 0);  // hollow
  EXPECT_EQ(litPixels(s), 2 * 21 + 2 * 9);
  s.filledBox(10, 10, 30, 20, 1);
  EXPECT_EQ(litPixels(s, 1), 21 * 11);
  s.filledBox(-100, 470, 10000, 10000, 3);  // clipped
  EXPECT_EQ(litPixels(s, 3), 640 * 10);
}

TEST(ScreenCircle, RadiusIsInWorldXUnitsAndTheCircleIsRoundOnScreen) {
  Screen s = standardScreen();
  s.circle(0, 0, 10, 14);  // 10 units of 639/390 pixels: 16.4, so 16 pixels
  for (const auto& [x, y] : {std::pair{336, 240}, {304, 240}, {320, 224}, {320, 256}}) EXPECT_EQ(s.pixel(x, y), 14);
  EXPECT_EQ(s.pixel(337, 240), 0);
  EXPECT_EQ(s.pixel(320, 240), 0);  // only the outline
  Screen small = standardScreen();
  small.circle(0, 0, 1, 14);  // the marks of the animations: radius 2 pixels
  EXPECT_EQ(small.pixel(322, 240), 14);
  EXPECT_EQ(small.pixel(320, 238), 14);
}

TEST(ScreenCircle, IsClippedAtTheEdges) {
  Screen s;
  s.circle(0, 0, 50, 9);  // centred on the top left corner: a quarter shows
  EXPECT_EQ(s.pixel(50, 0), 9);
  EXPECT_EQ(s.pixel(0, 50), 9);
  EXPECT_GT(litPixels(s), 0);
}

}  // namespace
}  // namespace orvelt
