#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {
namespace {

// Item 8 through the fabric (3 spaces) and the gauging (8) to the two canonised pictures.
Session Canonised(const std::string& beta) { return RunSession("8\n" + beta + "\n" + std::string(13, ' ')); }

constexpr int kRestAxesPicture = 13, kMovingAxesPicture = 14;

struct Pixel {
  int x, y;
};
Pixel PixelOf(const WindowMapping& w, float x, float y) {
  return {static_cast<int>(std::floor(w.pixelX(x) + 0.5)), static_cast<int>(std::floor(w.pixelY(y) + 0.5))};
}

// A unit mark: the four pixels of its circle (radius 2 pixels) straight left, right, up and down.
std::vector<int> MarkPixels(const Pause& p, const WindowMapping& w, float x, float y) {
  const Pixel c = PixelOf(w, x, y);
  return {p.pixel(c.x - 2, c.y), p.pixel(c.x + 2, c.y), p.pixel(c.x, c.y - 2), p.pixel(c.x, c.y + 2)};
}

// A text row as the dumps show it, from texts placed at columns.
std::string RowOf(std::vector<std::pair<int, std::string>> pieces) {
  std::string row(80, ' ');
  for (const auto& [column, text] : pieces) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(CanonisedAxesDemo, TurningTakesOneSlowFrameForEachHundredthOfTheVelocity) {
  struct Case {
    const char* beta;
    long frames;
  };
  for (const Case c : {Case{"0.5", 50}, {"-0.5", 50}, {"0.25", 24}, {"-0.25", 24}, {"0.1", 10}}) {
    SCOPED_TRACE(c.beta);
    const Session s = Canonised(c.beta);
    ASSERT_GE(s.pauses.size(), 16u);
    EXPECT_EQ(s.pauses[kRestAxesPicture].frames, 0);
    EXPECT_EQ(s.pauses[kMovingAxesPicture].kind, "space");
    EXPECT_EQ(s.pauses[kMovingAxesPicture].frames, c.frames);
    EXPECT_EQ(s.pauses[kMovingAxesPicture + 1].kind, "int");  // the menu follows
  }
}

struct LabelCase {
  const char* beta;
  int movingTimeColumn, movingSpaceRow;  // "ct'" and "x'" in the first picture
  int restTimeColumn, restSpaceRow;      // "ct" and "x" in the final one
};

TEST(CanonisedAxesDemo, TiltedAxesAreLabelledForTheirSlopeInBothPictures) {
  for (const LabelCase c : {LabelCase{"0.5", 51, 6, 23, 24}, {"-0.5", 23, 24, 51, 6}, {"0.9", 62, 1, 12, 28},
                            {"-0.9", 12, 28, 62, 1}}) {
    SCOPED_TRACE(c.beta);
    const Session s = Canonised(c.beta);
    const Pause& first = s.pauses[kRestAxesPicture];
    std::vector<std::pair<int, std::string>> row1 = {{1, "Spacetime canonised on xt-axes"}, {37, "ct"}};
    if (c.movingSpaceRow == 1) row1.push_back({76, "x'"});
    EXPECT_EQ(first.row(1), RowOf(row1));
    EXPECT_EQ(first.cell(1, 1).color, 15);
    EXPECT_EQ(first.cell(1, 37).color, 15);
    EXPECT_EQ(first.row(2), RowOf({{c.movingTimeColumn, "ct'"}}));
    EXPECT_EQ(first.cell(2, c.movingTimeColumn).color, 10);
    EXPECT_EQ(first.cell(c.movingSpaceRow, 76).character, U'x');
    EXPECT_EQ(first.cell(c.movingSpaceRow, 77).character, U'\'');
    EXPECT_EQ(first.cell(c.movingSpaceRow, 76).color, 10);
    EXPECT_EQ(first.cell(17, 76).color, 15);

    // The final picture: the first one's caption and labels are blanked, the upright axes are
    // now x' and ct', the tilted ones x and ct.
    const Pause& final = s.pauses[kMovingAxesPicture];
    row1 = {{1, "Spacetime canonised on x't'-axes"}, {37, "ct'"}};
    if (c.restSpaceRow == 1) row1.push_back({76, "x"});
    EXPECT_EQ(final.row(1), RowOf(row1));
    EXPECT_EQ(final.cell(1, 1).color, 10);
    EXPECT_EQ(final.cell(1, 37).color, 10);
    EXPECT_EQ(final.row(2), RowOf({{c.restTimeColumn, "ct"}}));
    EXPECT_EQ(final.cell(2, c.restTimeColumn).color, 15);
    EXPECT_EQ(final.row(17), RowOf({{76, "x'"}}));
    EXPECT_EQ(final.cell(17, 76).color, 10);
    EXPECT_EQ(final.row(c.restSpaceRow).substr(75), "x");
    EXPECT_EQ(final.cell(c.restSpaceRow, 76).color, 15);
    EXPECT_EQ(final.cell(c.movingSpaceRow, 77).color, 0);  // the first picture's "x'" is blanked
  }
}

TEST(CanonisedAxesDemo, UnitMarksAndHyperbolaeInBothPictures) {
  const Session s = Canonised("0.5");  // R = 40; the tilted unit marks at 40/sqrt(0.75) = 46.188
  const WindowMapping w = StandardWindow();
  const std::vector<int> white(4, 15), green(4, 10);

  const Pause& first = s.pauses[kRestAxesPicture];
  EXPECT_EQ(MarkPixels(first, w, 40, 0), white);
  EXPECT_EQ(MarkPixels(first, w, 0, 40), white);
  EXPECT_EQ(MarkPixels(first, w, 46.188f, 23.094f), green);
  EXPECT_EQ(MarkPixels(first, w, 23.094f, 46.188f), green);
  // x^2 - ct^2 = 1600 on the right and ct^2 - x^2 = 1600 above, plotted up to 150.
  for (const auto& [a, b] : {std::pair{50.0f, 30.0f}, {43.0f, 15.78f}, {100.0f, 91.65f}, {148.0f, 142.49f}}) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(ColorNear(first, w, a, b, 2));
    EXPECT_TRUE(ColorNear(first, w, a, -b, 2));
    EXPECT_TRUE(ColorNear(first, w, b, a, 2));
    EXPECT_TRUE(ColorNear(first, w, -b, a, 2));
  }
  EXPECT_FALSE(ColorNear(first, w, -50, 30, 2));  // the left-hand branch is not drawn

  const Pause& final = s.pauses[kMovingAxesPicture];
  EXPECT_EQ(MarkPixels(final, w, 40, 0), green);
  EXPECT_EQ(MarkPixels(final, w, 0, 40), green);
  EXPECT_EQ(MarkPixels(final, w, 46.188f, -23.094f), white);
  EXPECT_EQ(MarkPixels(final, w, -23.094f, 46.188f), white);
  // The first picture's tilted marks are gone.
  for (int pixel : MarkPixels(final, w, 46.188f, 23.094f)) EXPECT_NE(pixel, 10);
  for (int pixel : MarkPixels(final, w, 23.094f, 46.188f)) EXPECT_NE(pixel, 10);
  // Where the turning axes crossed the hyperbolae (up to the unit marks) they are drawn again.
  for (const auto& [a, b] : {std::pair{43.0f, 15.78f}, {45.0f, 20.62f}}) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(ColorNear(final, w, a, b, 2));
    EXPECT_TRUE(ColorNear(final, w, a, -b, 2));
    EXPECT_TRUE(ColorNear(final, w, b, a, 2));
    EXPECT_TRUE(ColorNear(final, w, -b, a, 2));
  }
}

// The shortest distance from a pixel to the segment between two pixel positions.
double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

TEST(CanonisedAxesDemo, TurningLeavesNothingBehindButTheFinalAxesAndMarks) {
  struct Case {
    const char* beta;
    float b, unitRadius;
  };
  for (const Case c : {Case{"0.5", 0.5f, 40}, {"-0.25", -0.25f, 35}, {"0.9", 0.9f, 48}}) {
    SCOPED_TRACE(c.beta);
    const Session s = Canonised(c.beta);
    const Pause& final = s.pauses[kMovingAxesPicture];
    const WindowMapping w = StandardWindow();
    const double b = c.b, tip = c.unitRadius / std::sqrt(1 - b * b);
    struct Segment {
      float x1, y1, x2, y2;
    };
    const std::vector<Segment> axes = {{-195, 0, 195, 0},
                                       {0, -150, 0, 150},
                                       {-195, static_cast<float>(195 * b), 195, static_cast<float>(-195 * b)},
                                       {static_cast<float>(150 * b), -150, static_cast<float>(-150 * b), 150}};
    const std::vector<std::pair<float, float>> marks = {{c.unitRadius, 0.0f},
                                                        {0.0f, c.unitRadius},
                                                        {static_cast<float>(tip), static_cast<float>(-b * tip)},
                                                        {static_cast<float>(-b * tip), static_cast<float>(tip)}};
    int strays = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const int color = final.pixel(x, y);
        if (color != 10 && color != 15) continue;
        const TextCell& cell = final.cell(y / kCellHeight + 1, x / kCellWidth + 1);
        if (cell.character != U' ' && cell.color != 0) continue;  // part of a label or the caption
        bool explained = false;
        for (const Segment& a : axes)
          explained = explained || DistanceToSegment(x, y, w.pixelX(a.x1), w.pixelY(a.y1), w.pixelX(a.x2),
                                                     w.pixelY(a.y2)) <= 1.5;
        for (const auto& [mx, my] : marks)
          explained = explained || std::hypot(x - w.pixelX(mx), y - w.pixelY(my)) <= 3;
        if (!explained) ++strays;
      }
    EXPECT_EQ(strays, 0);
  }
}

}  // namespace
}  // namespace orvelt::testing
