// The pictures item 6 leaves on the screen at each space-bar wait: the lines that carry the
// lesson (return events, lines of simultaneity, world lines of the two observers), the light
// diamonds and the axis labels, for both signs of beta.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {
namespace {

constexpr int kBlack = 0, kGreen = 2, kCyan = 3, kDarkGrey = 8, kLightGreen = 10, kLightCyan = 11, kYellow = 14;

// The eight space-bar waits of item 6 with this velocity.
std::vector<Pause> Item6Screens(const std::string& beta) {
  const Session s = RunSession("6\\n" + beta + "\\n        ");
  std::vector<Pause> waits;
  for (const Pause* p : s.pausesOf("space")) waits.push_back(*p);
  return waits;
}

int PixelAt(const Pause& p, float x, float y) { return p.pixelAt(StandardWindow(), x, y); }

// A line of this colour passes through the world point: its pixel or one within `reach` pixels
// (a light trail is a row of dots, up to two pixels apart).
bool ColourNear(const Pause& p, float x, float y, int colour, int reach = 1) {
  return ColorNear(p, StandardWindow(), x, y, colour, reach);
}

std::string TextAt(const Pause& p, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(p.cell(row, c).character);
  return text;
}

enum class Match { Near, Exact, Trail };

struct FigurePoint {
  const char* what;
  float x, y;
  int colour;
  Match match = Match::Near;  // the line nearby, this very pixel, or a dot of a trail nearby
};

void ExpectFigure(const Pause& p, const std::vector<FigurePoint>& points, float mirror = 1) {
  for (const FigurePoint& f : points) {
    const float x = mirror * f.x;
    SCOPED_TRACE(std::string(f.what) + " at (" + std::to_string(x) + ", " + std::to_string(f.y) + ")");
    if (f.match == Match::Exact)
      EXPECT_EQ(PixelAt(p, x, f.y), f.colour);
    else
      EXPECT_TRUE(ColourNear(p, x, f.y, f.colour, f.match == Match::Trail ? 2 : 1)) << "pixel there: " << PixelAt(p, x, f.y);
  }
}

// beta = 0.5: R = 40, Rc = 34.641, gamma = 1.1547; the pictures for -0.5 are their mirror images.
TEST(LightClockFigures, SymmetricClocksShowEachFramesReturnEventsAndLineOfSimultaneityThroughTheTick) {
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign > 0 ? "beta 0.5" : "beta -0.5");
    const std::vector<Pause> screens = Item6Screens(sign > 0 ? "0.5" : "-0.5");
    ASSERT_EQ(screens.size(), 8u);
    // The clock at rest: both return events at ct = Rc; the tick at 2*Rc = 69.28; the observer
    // stopped at ctNow = 68.64, so at x = 34.32.
    ExpectFigure(screens[0],
                 {
                     {"left return event joined to the centre's world line", -17.32f, 34.641f, kDarkGrey},
                     {"right return event joined to the centre's world line", 17.32f, 34.641f, kDarkGrey},
                     {"rest line of simultaneity through the tick", 17, 69.282f, kDarkGrey},
                     {"which stops at the moving observer's world line", 40, 69.282f, kBlack, Match::Exact},
                     {"moving observer's world line", 19.815f, 40, kLightGreen},
                     {"clock centre's world line", 0, 50, kLightCyan},
                     {"moving observer's time axis", 59.446f, 120, kDarkGrey},
                     // The first return frame leaves the last outward pulses at ct = Rc - 1.
                     {"trail of the right pulse at the turn", 34, 33.641f, kYellow, Match::Exact},
                     {"trail of the left pulse at the turn", -34, 33.641f, kYellow, Match::Exact},
                     {"x axis", -120, 0, kCyan, Match::Exact},
                     {"space line", -120, -60, kCyan, Match::Exact},
                 },
                 sign);
    // Its space axis, the time axis mirrored in the light line x = ct, runs to the right.
    EXPECT_TRUE(ColourNear(screens[0], 120, sign * 59.446f, kDarkGrey)) << "moving observer's space axis";
    // The clock in motion: return events (-23.09, 23.09) and (69.28, 69.28), the tick at
    // (46.19, 92.38), and the rest observer's world line up to 80/gamma = 69.28.
    ExpectFigure(screens[1],
                 {
                     {"line through the two return events", -11.547f, 28.868f, kDarkGrey},
                     {"line through the two return events", 46.188f, 57.735f, kDarkGrey},
                     {"moving line of simultaneity through the tick", 23.094f, 80.829f, kDarkGrey},
                     {"moving clock's world line", 20, 40, kLightGreen},
                     {"rest observer's world line", 0, 66, kLightCyan, Match::Exact},
                     {"ends at 69.28: the ct axis above", 0, 73, kDarkGrey, Match::Exact},
                     {"moving frame's space axis", -100, -50, kGreen},
                     {"moving frame's space axis", 120, 60, kGreen},
                     {"space line, now the moving frame's", -120, -60, kGreen, Match::Exact},
                     {"x axis", -120, 0, kDarkGrey, Match::Exact},
                 },
                 sign);
  }
}

TEST(LightClockFigures, MovingClockSeenAtRestJoinsEachReturnEventToTheRestWorldLineAtItsOwnMoment) {
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign > 0 ? "beta 0.5" : "beta -0.5");
    const std::vector<Pause> screens = Item6Screens(sign > 0 ? "0.5" : "-0.5");
    ASSERT_EQ(screens.size(), 8u);
    // Rear return event (-23.09, 23.09) first, front one (69.28, 69.28) later, tick at 92.38.
    ExpectFigure(screens[2],
                 {
                     {"rear return event joined to the rest world line", -11.547f, 23.094f, kDarkGrey},
                     {"and no further than the event", -30, 23.094f, kBlack, Match::Exact},
                     {"front return event joined to the rest world line", 15, 69.282f, kDarkGrey},
                     {"front return event joined to the rest world line", 50, 69.282f, kDarkGrey},
                     {"the rest frame's moment of the tick", 23.094f, 92.376f, kDarkGrey},
                     {"rest observer's world line", 0, 80, kLightCyan, Match::Exact},
                     {"up to the tick only", 0, 100, kDarkGrey, Match::Exact},
                     {"moving clock's world line", 25, 50, kLightGreen},
                     {"x axis", -100, 0, kCyan, Match::Exact},
                     {"space line", -120, -60, kCyan, Match::Exact},
                 },
                 sign);
  }
}

TEST(LightClockFigures, RestClockSeenMovingKeepsTheMovingLinesOfSimultaneityThroughItsReturnEvents) {
  // beta = 0.5: the clock at rest has half-length Rc, its pulses turn at (34.64, 34.64) and
  // (-34.64, 34.64) and meet again at (0, 69.28); the moving frame stops at own time 79.2. The
  // clock at rest does not depend on which way the other frame moves: for -0.5 the picture is
  // the mirror image.
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign > 0 ? "beta 0.5" : "beta -0.5");
    const std::vector<Pause> screens = Item6Screens(sign > 0 ? "0.5" : "-0.5");
    ASSERT_EQ(screens.size(), 8u);
    ExpectFigure(screens[3],
                 {
                     {"from the observer to the first return event", 23.094f, 28.868f, kDarkGrey},
                     {"from the observer to the second return event", -17.32f, 43.30f, kDarkGrey},
                     {"the moving frame's moment of the tick", 22.86f, 80.02f, kDarkGrey},
                     {"rest clock centre's world line", 0, 65, kLightCyan, Match::Exact},
                     {"ending near 2*Rc", 0, 73, kDarkGrey, Match::Exact},
                     {"light returning to the centre", 14.64f, 54.64f, kYellow, Match::Trail},
                     {"light returning to the centre", -14.64f, 54.64f, kYellow, Match::Trail},
                     {"moving observer's world line", 20, 40, kLightGreen},
                     {"moving frame's space axis", -100, -50, kGreen},
                     {"space line", -120, -60, kGreen, Match::Exact},
                 },
                 sign);
  }
}

// The same check over the whole picture and for several velocities: every pixel drawn for beta
// has its mirror image for -beta, within one pixel, and the other way round. Left out: the texts
// (the caption, the labels, the prompt), which stand where they stand, and the pixels where two
// figures meet, where rounding, which is not symmetric, decides which of them shows. The light's
// trail is a row of dots up to two pixels apart, of which the mark erased near the centre takes
// different ones on the two sides: for it the next dot, two pixels on, will do. Both pictures
// take as many frames.
TEST(LightClockFigures, RestClockSeenMovingForNegativeBetaIsTheMirrorImage) {
  // Cells with text in either picture, widened by a pixel, are left out on both sides.
  const auto textAt = [](const Pause& p, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int qx = x + dx, qy = y + dy;
        if (qx < 0 || qy < 0 || qx >= kScreenWidth || qy >= kScreenHeight) continue;
        const TextCell& cell = p.cell(qy / 16 + 1, qx / 8 + 1);
        if (cell.character != ' ' && cell.character != 0 && cell.color != kBlack) return true;
      }
    return false;
  };
  const auto figuresMeet = [](const Pause& p, int x, int y) {
    const int colour = p.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int other = p.pixel(x + dx, y + dy);
        if (other != kBlack && other != colour && other != -1) return true;
      }
    return false;
  };
  const auto mismatches = [&](const Pause& a, const Pause& b) {
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const int colour = a.pixel(x, y), mirrored = kScreenWidth - 1 - x;
        if (colour == kBlack || textAt(a, x, y) || textAt(b, mirrored, y) || figuresMeet(a, x, y)) continue;
        const int reach = colour == kYellow ? 2 : 1;
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy)
          for (int dx = -reach; dx <= reach && !found; ++dx) found = b.pixel(mirrored + dx, y + dy) == colour;
        if (!found && ++count <= 3) ADD_FAILURE() << "colour " << colour << " at (" << x << ", " << y << ") unmatched";
      }
    return count;
  };
  for (const std::string speed : {"0.3", "0.6", "0.9"}) {
    SCOPED_TRACE("beta +-" + speed);
    const Session plus = RunSession("6\\n" + speed + "\\n        ");
    const Session minus = RunSession("6\\n-" + speed + "\\n        ");
    const std::vector<const Pause*> plusWaits = plus.pausesOf("space"), minusWaits = minus.pausesOf("space");
    ASSERT_EQ(plusWaits.size(), 8u);
    ASSERT_EQ(minusWaits.size(), 8u);
    EXPECT_EQ(minusWaits[3]->frames, plusWaits[3]->frames);
    EXPECT_EQ(mismatches(*plusWaits[3], *minusWaits[3]), 0);
    EXPECT_EQ(mismatches(*minusWaits[3], *plusWaits[3]), 0);
  }
}

// A line of simultaneity: its two ends and, for each end, a point three units further on.
struct Segment {
  float x1, y1, x2, y2;
};

void ExpectEndsExactly(const Pause& p, const Segment& s) {
  SCOPED_TRACE("line (" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + ", " +
               std::to_string(s.y2) + ")");
  const float length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  const float ux = (s.x2 - s.x1) / length * 3, uy = (s.y2 - s.y1) / length * 3;
  const auto inside = [](float x, float y) { return std::fabs(x) < 190 && std::fabs(y) < 145; };
  if (inside(s.x1, s.y1)) {
    EXPECT_TRUE(ColourNear(p, s.x1, s.y1, kDarkGrey)) << "first end";
    EXPECT_NE(PixelAt(p, s.x1 - ux, s.y1 - uy), kDarkGrey) << "beyond the first end";
  }
  if (inside(s.x2, s.y2)) {
    EXPECT_TRUE(ColourNear(p, s.x2, s.y2, kDarkGrey)) << "second end";
    EXPECT_NE(PixelAt(p, s.x2 + ux, s.y2 + uy), kDarkGrey) << "beyond the second end";
  }
  EXPECT_TRUE(ColourNear(p, (3 * s.x1 + s.x2) / 4, (3 * s.y1 + s.y2) / 4, kDarkGrey)) << "a quarter of the way";
}

// Every half tick the lines of simultaneity cross the clock from one return point's world line
// to the other. beta = 0.5 and -0.5: R = 40, Rc = 34.641, the moving tick 92.376; the moving
// frame's lines stand every 46.188 along the moving centre and reach 46.188 to either side.
TEST(LightClockFigures, LinesOfSimultaneityEndOnTheReturnPointsWorldLines) {
  for (const float beta : {0.5f, -0.5f}) {
    SCOPED_TRACE("beta " + std::to_string(beta));
    const std::vector<Pause> screens = Item6Screens(beta > 0 ? "0.5" : "-0.5");
    ASSERT_EQ(screens.size(), 8u);
    const float R = 40, Rc = 34.641f, h = 46.188f;
    // The line through the origin lies under the x or x' axis.
    for (int m = -3; m <= 3; ++m) {
      if (m == 0) continue;
      SCOPED_TRACE("half tick " + std::to_string(m));
      const float rest = 40.0f * m, moving = 46.188f * m;
      // The clock at rest in its own frame: horizontal, from x = -R to R.
      ExpectEndsExactly(screens[4], {-R, rest, R, rest});
      // The moving clock in its own frame: slope beta, centred on its centre's event.
      ExpectEndsExactly(screens[5], {moving * beta - h, moving - h * beta, moving * beta + h, moving + h * beta});
      // The moving clock crossed by the rest frame's lines.
      ExpectEndsExactly(screens[6], {rest * beta - Rc, rest, rest * beta + Rc, rest});
      // The clock at rest crossed by the moving frame's lines, cut at x = -R and R.
      ExpectEndsExactly(screens[7], {-R, moving + (-R - moving * beta) * beta, R, moving + (R - moving * beta) * beta});
    }
    // At half ticks the lines run through both return events of the clock, which are the side
    // corners of its light diamond: tick 0 of the moving clock turns at (-23.09, 23.09) and
    // (69.28, 69.28) for beta = 0.5.
    const float mirror = beta > 0 ? 1 : -1;
    EXPECT_EQ(PixelAt(screens[5], mirror * -23.094f, 23.094f), kDarkGrey);
    EXPECT_EQ(PixelAt(screens[5], mirror * 69.282f, 69.282f), kDarkGrey);
    EXPECT_TRUE(ColourNear(screens[5], mirror * 50, 50, kYellow)) << "the diamond's edge";
  }
}

// The moving frame's axes on the last screens of the simultaneity pictures (the moving clock in its
// own frame, the clock at rest crossed by the moving lines): drawn over everything but the labels,
// light green along the whole time axis x = beta*ct and the whole space axis ct = beta*x, which
// span the window's height and width. The points keep clear of the labels: row 2 holds "ct'"
// just left of the time axis, column 76 "x'" left of x = 1.25*S.
TEST(LightClockFigures, MovingAxesSpanTheWindowOnTheSimultaneityScreens) {
  const float S = 150;
  for (const float beta : {0.3f, -0.3f, 0.6f, -0.75f, 0.9f}) {
    SCOPED_TRACE("beta " + std::to_string(beta));
    const std::vector<Pause> screens = Item6Screens(std::to_string(beta));
    ASSERT_EQ(screens.size(), 8u);
    for (const int screen : {5, 7}) {
      SCOPED_TRACE("screen " + std::to_string(screen));
      const Pause& p = screens[screen];
      for (const float ct : {-0.9f * S, -0.5f * S, 0.3f * S, 0.9f * S, 0.95f * S})
        EXPECT_TRUE(ColourNear(p, beta * ct, ct, kLightGreen)) << "time axis at ct = " << ct;
      for (const float x : {-1.25f * S, -0.6f * S, 0.4f * S, 1.0f * S, 1.25f * S}) {
        if (std::fabs(beta * x) > 0.95f * S) continue;  // above or below the window
        EXPECT_TRUE(ColourNear(p, x, beta * x, kLightGreen)) << "space axis at x = " << x;
      }
    }
  }
}

// Tick 2 of the clock at rest, from 4*R to 6*R, drawn only on the last screen: inside the window
// while 4*R < 150, that is for |beta| below 0.375.
TEST(LightClockFigures, FifthRestDiamondShowsAtTheTopOnlyForSmallVelocities) {
  struct Case {
    const char* beta;
    float R;
    bool fifthVisible;
  };
  for (const Case& c : {Case{"0.3", 36, true}, Case{"-0.35", 37, true}, Case{"0.4", 38, false},
                        Case{"-0.5", 40, false}}) {
    SCOPED_TRACE(c.beta);
    const std::vector<Pause> screens = Item6Screens(c.beta);
    ASSERT_EQ(screens.size(), 8u);
    const Pause& last = screens[7];
    const float start = 4 * c.R;
    if (c.fifthVisible) {
      // Its lower edges, just above the corner where tick 1 ends.
      EXPECT_TRUE(ColourNear(last, 2, start + 2, kYellow));
      EXPECT_TRUE(ColourNear(last, -2, start + 2, kYellow));
    } else {
      // Near the top only tick 1's upper edges, closing in on its corner above the window.
      EXPECT_TRUE(ColourNear(last, start - 148, 148, kYellow));
      EXPECT_TRUE(ColourNear(last, 148 - start, 148, kYellow));
    }
    // The first screen draws four ticks, from -4*R to 4*R: nothing of a fifth above.
    if (c.fifthVisible) {
      EXPECT_FALSE(ColourNear(screens[4], 2, start + 2, kYellow));
    }
  }
}

// The moving frame's labels: "ct'" at row 2, column 28*beta + 37, and "x'" at column 76, row
// 14 - 15*beta (+2 for beta < 0, within 1 to 28), both rounded half to even, in colour 10.
TEST(LightClockFigures, MovingAxisLabelsFollowTheVelocity) {
  struct Case {
    const char* beta;
    int timeColumn, spaceRow;
  };
  for (const Case& c : {Case{"0.5", 51, 6}, Case{"-0.5", 23, 24}, Case{"0.9", 62, 1}, Case{"-0.9", 12, 28}}) {
    SCOPED_TRACE(c.beta);
    const std::vector<Pause> screens = Item6Screens(c.beta);
    ASSERT_EQ(screens.size(), 8u);
    for (const int labelled : {1, 3, 5, 7}) {
      SCOPED_TRACE("screen " + std::to_string(labelled));
      const Pause& p = screens[labelled];
      EXPECT_EQ(TextAt(p, 2, c.timeColumn, 3), "ct'");
      EXPECT_EQ(p.cell(2, c.timeColumn).color, kLightGreen);
      EXPECT_EQ(TextAt(p, c.spaceRow, 76, 2), "x'");
      EXPECT_EQ(p.cell(c.spaceRow, 76).color, kLightGreen);
    }
    // The animations also name the line of space the moving frame's.
    for (const int animated : {1, 3}) EXPECT_EQ(TextAt(screens[animated], 21, 76, 2), "x'");
  }
}

TEST(LightClockFigures, RestFrameLabels) {
  const std::vector<Pause> screens = Item6Screens("0.5");
  ASSERT_EQ(screens.size(), 8u);
  struct Label {
    int screen, row, column;
    const char* text;
  };
  for (const Label& l : {Label{0, 1, 37, "ct"}, Label{0, 15, 76, "x"}, Label{0, 21, 76, "x"}, Label{2, 2, 37, "ct"},
                         Label{2, 15, 76, "x"}, Label{2, 21, 76, "x"}, Label{4, 1, 37, "ct"}, Label{4, 17, 76, "x"},
                         Label{6, 1, 37, "ct"}, Label{6, 17, 76, "x"}}) {
    SCOPED_TRACE("screen " + std::to_string(l.screen) + " row " + std::to_string(l.row));
    const Pause& p = screens[l.screen];
    const std::string text = l.text;
    EXPECT_EQ(TextAt(p, l.row, l.column, static_cast<int>(text.size()) + 1), text + " ");
    EXPECT_EQ(p.cell(l.row, l.column).color, kLightCyan);
  }
}

}  // namespace
}  // namespace orvelt::testing
