// What the screen reports as touched since the last present: every pixel that a drawing step,
// a print, a scroll or a clear changes lies inside it, and small steps far apart stay small.
#include <gtest/gtest.h>

#include <functional>

#include "platform/screen.h"

namespace orvelt {
namespace {

bool covered(const ChangedRegion& region, int x, int y) {
  for (const PixelRect& r : region.rects())
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

long long coveredArea(const ChangedRegion& region) {
  long long area = 0;
  for (const PixelRect& r : region.rects()) area += r.area();
  return area;
}

// A screen filled with colour 5 and its region taken, so that any drawing in another colour,
// and any blank printed, changes the pixels it touches.
Screen paintedScreen() {
  Screen s;
  s.filledBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 5);
  s.takeChangedRegion();
  return s;
}

struct Step {
  const char* name;
  std::function<void(Screen&)> draw;
  long long maxArea;  // how many pixels the region may hold at most
};

TEST(ScreenChangedRegion, CoversEveryPixelThatEachStepChanges) {
  const Step steps[] = {
      {"shallow line", [](Screen& s) { s.line(10, 20, 300, 90, 9); }, 291 * 71},
      {"steep line backwards", [](Screen& s) { s.line(400, 470, 380, 3, 9); }, 21 * 468},
      {"line leaving the screen", [](Screen& s) { s.line(600, 100, 5000, 900, 9); }, 40 * 20},
      {"line in a world window", [](Screen& s) { s.setWindow(-195, -150, 195, 150); s.line(-10, -10, 20, 30, 9); },
       60 * 80},
      {"line from the last point",
       [](Screen& s) {
         s.point(50, 50, 9);
         s.lineTo(60, 200, 9);
       },
       11 * 151},
      {"box", [](Screen& s) { s.box(100, 100, 20, 40, 9); }, 81 * 61},
      {"box past the corner", [](Screen& s) { s.box(630, 470, 700, 500, 9); }, 10 * 10},
      {"filled box", [](Screen& s) { s.filledBox(200, 300, 250, 310, 0); }, 51 * 11},
      {"circle", [](Screen& s) { s.circle(320, 240, 30, 9); }, 61 * 61},
      {"circle cut by the edge", [](Screen& s) { s.circle(5, 470, 25, 9); }, 31 * 35},
      {"point", [](Screen& s) { s.point(639, 479, 9); }, 1},
      {"point outside", [](Screen& s) { s.point(-3, 700, 9); }, 0},
      {"print", [](Screen& s) { s.locate(12, 20); s.setTextColor(14); s.print("v/c = 0.50  ", false); }, 12 * 8 * 16},
      {"print past column 80",
       [](Screen& s) {
         s.locate(4, 78);
         s.print("abcde", true);
       },
       80 * 8 * 32},
      {"print at the last row scrolls",
       [](Screen& s) {
         s.locate(30, 1);
         s.print("x", true);
       },
       kScreenWidth * kScreenHeight},
      {"number through a picture", [](Screen& s) { s.locate(8, 40); s.printUsing("t = ##.##", 3.14159); }, 9 * 8 * 16},
      {"clear", [](Screen& s) { s.clear(); }, kScreenWidth * kScreenHeight},
      {"graphics mode", [](Screen& s) { s.setMode(); }, kScreenWidth * kScreenHeight},
  };
  for (const Step& step : steps) {
    Screen s = paintedScreen();
    const Pixels before = s.pixels();
    step.draw(s);
    const ChangedRegion region = s.takeChangedRegion();
    int changed = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (s.pixel(x, y) != before[y * kScreenWidth + x]) {
          ++changed;
          EXPECT_TRUE(covered(region, x, y)) << step.name << ": (" << x << ", " << y << ") changed outside";
        }
    if (step.maxArea > 0) {
      EXPECT_GT(changed, 0) << step.name;
    }
    EXPECT_LE(coveredArea(region), step.maxArea) << step.name;
    EXPECT_TRUE(s.takeChangedRegion().empty()) << step.name << ": taking the region empties it";
  }
}

TEST(ScreenChangedRegion, FiguresFarApartStayApartAndManyStillCoverAll) {
  Screen s = paintedScreen();
  // Two small figures in opposite corners: far fewer pixels than their common bounding box.
  s.circle(20, 20, 5, 9);
  s.locate(30, 75);
  s.print("12.5", false);
  EXPECT_LE(coveredArea(s.takeChangedRegion()), 11 * 11 + 4 * 8 * 16);

  // More figures than the region keeps rectangles: it joins some, and still covers them all.
  const Pixels before = s.pixels();
  for (int i = 0; i < 40; ++i) s.point(static_cast<float>((i * 97) % 640), static_cast<float>((i * 61) % 480), 9);
  const ChangedRegion region = s.takeChangedRegion();
  EXPECT_LE(region.rects().size(), ChangedRegion::kMaxRects);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.pixel(x, y) != before[y * kScreenWidth + x]) {
        EXPECT_TRUE(covered(region, x, y)) << x << ", " << y;
      }
}

}  // namespace
}  // namespace orvelt
