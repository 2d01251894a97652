// The echo layer that a teacher draws over the diagrams of items 5, 6, 8 and 10 with the key e:
// both programs, run headless as a teacher would, with every printed number checked against the
// radar approach's formulas worked out here and every light signal against its events.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "support/child_process.h"
#include "support/png_reader.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kYellow = 14;

struct Dump {
  std::vector<std::string> rows;  // the 30 rows of the text grid
  std::vector<int> pixels;
  std::string txt, png;           // the files' bytes
};

struct ProgramRun {
  int status = -1;
  std::string err;
  std::vector<std::string> trace;
  std::vector<Dump> dumps;  // pause 1 at index 0
};

const char* const kEditions[] = {ORVELTEN_PATH, ORVELTNL_PATH};

class EchoLayer : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-echo"};
  int runs_ = 0;

  ProgramRun run(const std::string& program, const std::string& keys) {
    const fs::path out = scratch_.path() / ("run" + std::to_string(++runs_));
    const ChildRun child = RunChild(program, {"--headless", "--keys", keys, "--dump", out.string()},
                                    CleanEnvironment(scratch_.path() / "home"), std::chrono::seconds(60));
    ProgramRun r;
    r.status = child.status;
    r.err = child.err;
    std::istringstream trace(slurp(out / "trace.txt"));
    for (std::string line; std::getline(trace, line);) r.trace.push_back(line);
    for (int n = 1;; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%04d", n);
      const fs::path txt = out / (std::string(name) + ".txt");
      if (!fs::exists(txt)) break;
      Dump d;
      d.txt = slurp(txt);
      d.png = slurp(out / (std::string(name) + ".png"));
      std::istringstream lines(d.txt);
      for (std::string line; std::getline(lines, line);) d.rows.push_back(line);
      d.rows.resize(30);
      d.pixels = ReadDumpPng((out / (std::string(name) + ".png")).string());
      r.dumps.push_back(std::move(d));
    }
    return r;
  }
};

// The numbers of the rows that the layer changed, in reading order: a number stands after a
// blank, "(" or the row's start and before a blank, ")", ",", ":" or the row's end, so that the
// names t1, t2, k² and (t1+t2)/2 of the wordings are no numbers.
std::vector<std::string> LayerNumbers(const Dump& plain, const Dump& layered) {
  static const std::regex number(R"((^|[ (])(-?[0-9]+(\.[0-9]+)?)(?=[ ),:]|$))");
  std::vector<std::string> found;
  for (std::size_t r = 0; r < layered.rows.size(); ++r) {
    if (layered.rows[r] == plain.rows[r]) continue;
    const std::string& row = layered.rows[r];
    for (auto it = std::sregex_iterator(row.begin(), row.end(), number); it != std::sregex_iterator(); ++it)
      found.push_back((*it)[2]);
  }
  return found;
}

// A number as a teacher writes it: to `decimals` places, a half away from zero, no "-0".
std::string Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals), scaled = std::floor(std::fabs(value) * scale + 0.5);
  char text[64];
  std::snprintf(text, sizeof text, "%s%.*f", value < 0 && scaled > 0 ? "-" : "", decimals, scaled / scale);
  return text;
}

// The velocity as the program holds it: typed, then stored in single precision.
double Typed(const std::string& beta) { return static_cast<float>(std::stod(beta)); }
double FactorK(double b) { return std::sqrt((1 + std::fabs(b)) / (1 - std::fabs(b))); }
double Gamma(double b) { return 1 / std::sqrt(1 - b * b); }

// A yellow pixel within a pixel of where the world point falls.
bool LightNear(const Dump& d, const WindowMapping& w, double x, double y) {
  const int px = static_cast<int>(std::floor(w.pixelX(static_cast<float>(x)) + 0.5));
  const int py = static_cast<int>(std::floor(w.pixelY(static_cast<float>(y)) + 0.5));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int X = px + dx, Y = py + dy;
      if (X >= 0 && Y >= 0 && X < kScreenWidth && Y < kScreenHeight && d.pixels[Y * kScreenWidth + X] == kYellow)
        return true;
    }
  return false;
}

// A light signal drawn from event to event: light at both ends and halfway, and, where `ends` is
// asked, none 5 pixels beyond the second event along the signal.
void ExpectLight(const Dump& d, const WindowMapping& w, double x1, double y1, double x2, double y2, bool ends = false) {
  SCOPED_TRACE("light from (" + Fixed(x1, 2) + ", " + Fixed(y1, 2) + ") to (" + Fixed(x2, 2) + ", " + Fixed(y2, 2) + ")");
  const double dx = w.pixelX(static_cast<float>(x2)) - w.pixelX(static_cast<float>(x1));
  const double dy = w.pixelY(static_cast<float>(y2)) - w.pixelY(static_cast<float>(y1));
  const double length = std::hypot(dx, dy);
  EXPECT_TRUE(LightNear(d, w, x1, y1));
  // Halfway along, unless that is under the circles that mark the events.
  if (length > 12) {
    EXPECT_TRUE(LightNear(d, w, (x1 + x2) / 2, (y1 + y2) / 2));
  }
  EXPECT_TRUE(LightNear(d, w, x2, y2));
  if (ends) {
    const double over = 5 / length;
    EXPECT_FALSE(LightNear(d, w, x2 + (x2 - x1) * over, y2 + (y2 - y1) * over));
  }
}

const std::vector<std::string> kVelocities = {"0.1", "-0.1", "0.3", "0.5", "-0.5", "0.8", "-0.8", "0.9", "-0.9"};

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Item 5: the observer at rest pings the moving point every T, the largest of 60, 40, 20, 10, 5
// whose first receding ping comes back in the window (k²T <= 150).
TEST_F(EchoLayer, WorldLineEchoesGiveRadarTimeDistanceAndTheEchoIntervals) {
  const WindowMapping w = StandardWindow();
  for (const char* program : kEditions)
    for (const std::string& typed : kVelocities) {
      SCOPED_TRACE(std::string(program) + " v/c = " + typed);
      const ProgramRun r = run(program, "5\n" + typed + "\n e{shot}");
      ASSERT_EQ(r.dumps.size(), 5u) << r.err;
      const Dump &plain = r.dumps[3], &layer = r.dumps[4];
      const double b = Typed(typed), a = std::fabs(b), k = FactorK(b), k2 = k * k;
      double T = 5;
      for (double t : {60, 40, 20, 10, 5})
        if (t * k2 <= 150) {
          T = t;
          break;
        }
      const double t1 = T, t2 = k2 * T;
      std::vector<std::string> expected = {Fixed(T, 2), Fixed(t1, 2), Fixed(t2, 2), Fixed((t1 + t2) / 2, 2),
                                           Fixed((t2 - t1) / 2, 2), Fixed(a, 3), Fixed(k, 3), Fixed(k2, 3),
                                           Fixed(T / k2, 2), Fixed(k2 * T, 2), Fixed(-120, 2)};
      // Echoes of the approaching point 1.6 pixels per unit apart: drawn one in n below 3 pixels.
      const double gap = T / k2 * 1.6;
      const int every = gap < 3 ? static_cast<int>(std::ceil(3 / gap)) : 1;
      if (every > 1) expected.push_back(std::to_string(every));
      EXPECT_EQ(LayerNumbers(plain, layer), expected);
      // The told ping: out from the ct axis at t1, reflected at ct = t1/(1 - |v|), back at k²t1.
      const double ct = t1 / (1 - a), x = b * ct;
      ExpectLight(layer, w, 0, t1, x, ct, true);
      ExpectLight(layer, w, x, ct, 0, t2);
      // The first approaching ping drawn: reflected at ct = t1/(1 + |v|), back at t1/k².
      const double s1 = -every * T, sct = s1 / (1 + a), sx = b * sct;
      ExpectLight(layer, w, 0, s1, sx, sct, true);
      ExpectLight(layer, w, sx, sct, 0, s1 / k2);
      // The numbers stand in rows 3 to 13, in 38 columns on the side away from the world line.
      for (int row = 3; row <= 13; ++row) {
        const std::string& text = layer.rows[row - 1];
        if (text == plain.rows[row - 1]) continue;
        const std::size_t first = text.find_first_not_of(' ');
        EXPECT_EQ(first, b > 0 ? 0u : 42u) << text;
      }
    }
}

// Item 6: the moving observer pings a far event at its own time t1 and gets the echo at t2; the
// midpoint is at a quarter of its own time shown in the window and the radar distance at 0.65 of
// it, each rounded down to a multiple of 5.
TEST_F(EchoLayer, SimultaneityEchoPutsTheEventOnTheMovingLineOfSimultaneity) {
  const WindowMapping w = StandardWindow();
  for (const char* program : kEditions)
    for (const std::string& typed : kVelocities) {
      SCOPED_TRACE(std::string(program) + " v/c = " + typed);
      const ProgramRun r = run(program, "6\n" + typed + "\n" + Spaces(5) + "e{shot}");
      ASSERT_EQ(r.dumps.size(), 9u) << r.err;
      const Dump &plain = r.dumps[7], &layer = r.dumps[8];
      EXPECT_NE(plain.rows[0].find(program == kEditions[0] ? "Simultaneity: in motion" : "Gelijktijdigheid: beweging"),
                std::string::npos);
      const double b = Typed(typed), g = Gamma(b), side = b < 0 ? -1 : 1;
      const double shown = 150 / g;
      const double mid = 5 * std::floor(0.25 * shown / 5), D = 5 * std::floor(0.65 * shown / 5);
      const double t1 = mid - D, t2 = mid + D;
      // The event x' = D ahead, ct' = mid, in the rest frame by the Lorentz transformation.
      const double ex = g * (side * D + b * mid), ect = g * (mid + b * side * D);
      const double mx = g * b * mid, mct = g * mid;
      EXPECT_EQ(LayerNumbers(plain, layer),
                (std::vector<std::string>{Fixed(t1, 2), Fixed(t2, 2), Fixed(mid, 2), Fixed(D, 2), Fixed(ex, 2),
                                          Fixed(ect, 2), Fixed(mx, 2), Fixed(mct, 2), Fixed(b, 3)}));
      ExpectLight(layer, w, g * b * t1, g * t1, ex, ect);
      ExpectLight(layer, w, ex, ect, g * b * t2, g * t2);
    }
}

// Item 8: the unit event of a tilted time axis sends light to the upright one at U/k and Uk; the
// product is U², for the sweep's events on the hyperbola (U = 30) as for the frames' unit events
// (U = 30 while gauging, the clock size R = 20|v| + 30 on the canonised axes).
TEST_F(EchoLayer, UnitEventEchoesMultiplyToTheSquareOfTheUnit) {
  const WindowMapping w = StandardWindow();
  for (const char* program : kEditions)
    for (const std::string& typed : kVelocities) {
      SCOPED_TRACE(std::string(program) + " v/c = " + typed);
      // The sweep's wait, the units' wait, the last gauging wait, both canonised pictures.
      const ProgramRun r = run(program, "8\n" + typed + "\n" + Spaces(3) + "e{shot}e e{shot}e" + Spaces(6) +
                                     "e{shot}e e{shot}e e{shot}");
      ASSERT_EQ(r.dumps.size(), 20u) << r.err;
      const double b = Typed(typed), k = FactorK(b);
      const auto tilted = [&](double U) {
        return std::vector<std::string>{Fixed(U, 2), Fixed(k, 3), Fixed(k * k, 3), Fixed(U / k, 2), Fixed(U * k, 2),
                                        Fixed(U * U, 2), Fixed(U, 2), Fixed(U, 2), Fixed(U * U, 2)};
      };
      const auto expectEcho = [&](const Dump& d, double v, double U) {
        const double x = U * Gamma(v) * v, ct = U * Gamma(v), kv = FactorK(v);
        ExpectLight(d, w, 0, U / kv, x, ct);
        if (U * kv < 150) ExpectLight(d, w, x, ct, 0, U * kv);
      };
      std::vector<std::string> sweep = {Fixed(30, 2)};
      for (double v : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
        const double kv = FactorK(v);
        for (const std::string& n : {Fixed(v, 2), Fixed(30 / kv, 2), Fixed(30 * kv, 2), Fixed(900, 2)})
          sweep.push_back(n);
      }
      EXPECT_EQ(LayerNumbers(r.dumps[5], r.dumps[6]), sweep);
      for (double v : {-0.6, 0.3}) expectEcho(r.dumps[6], v, 30);
      EXPECT_EQ(LayerNumbers(r.dumps[7], r.dumps[8]), tilted(30));
      expectEcho(r.dumps[8], b, 30);
      EXPECT_EQ(LayerNumbers(r.dumps[14], r.dumps[15]), tilted(30));
      expectEcho(r.dumps[15], b, 30);
      const double R = static_cast<float>(std::fabs(b) * 20 + 30);
      EXPECT_EQ(LayerNumbers(r.dumps[16], r.dumps[17]), tilted(R));
      expectEcho(r.dumps[17], b, R);
      EXPECT_EQ(LayerNumbers(r.dumps[18], r.dumps[19]), tilted(R));
      expectEcho(r.dumps[19], -b, R);
    }
}

// Item 10: both twins flash every P = 2*turnCt/10 = 13.5 of their own time (none at the departure;
// the home twin's tenth at the arrival).
TEST_F(EchoLayer, TwinFlashesCountTheSameAgesFromBothStandpoints) {
  const WindowMapping w = WindowOf(-195, 165, 195, -45);
  for (const char* program : kEditions)
    for (const std::string& typed : kVelocities) {
      SCOPED_TRACE(std::string(program) + " v/c = " + typed);
      const ProgramRun r = run(program, "10\n" + typed + "\n" + Spaces(3) + "e{shot}e" + Spaces(6) + "e{shot}");
      ASSERT_EQ(r.dumps.size(), 14u) << r.err;
      const double b = Typed(typed), a = std::fabs(b), k = FactorK(b), g = Gamma(b);
      const double turn = 67.5, P = 13.5, arrival = 135, turnLight = turn * (1 + a);
      // A whole count: the flashes received, one that falls on the turn or the arrival counted.
      const auto whole = [](double formula) { return std::to_string(static_cast<int>(std::floor(formula + 1e-6))); };
      const double travellerOut = turn * (1 - a) / P, homeBefore = turnLight / (k * P);
      const double travellerSent = arrival / g / P;
      const std::vector<std::string> expected = {
          Fixed(P, 2), Fixed(k, 3), Fixed(k * k, 3),
          Fixed(k * P, 2), whole(travellerOut), Fixed(travellerOut, 2),
          Fixed(P / k, 2), std::to_string(10 - std::stoi(whole(travellerOut))), Fixed(turn * (1 + a) / P, 2),
          Fixed(turnLight, 2), whole(homeBefore), Fixed(homeBefore, 2),
          std::to_string(std::stoi(whole(travellerSent)) - std::stoi(whole(homeBefore))),
          Fixed((arrival - turnLight) * k / P, 2),
          "10", whole(travellerSent), Fixed(travellerSent, 2),
          Fixed(arrival, 2), Fixed(arrival / g, 2), Fixed(1 / g, 3), Fixed(arrival, 2),
          Fixed(arrival, 2), Fixed(134.5, 2)};
      for (int half : {6, 13}) {
        SCOPED_TRACE(half == 6 ? "stay-at-home standpoint" : "traveller standpoint");
        const Dump &plain = r.dumps[static_cast<std::size_t>(half - 1)], &layer = r.dumps[static_cast<std::size_t>(half)];
        EXPECT_EQ(LayerNumbers(plain, layer), expected);
        // The home flashes, each to where the traveller is when it arrives.
        for (int n = 1; n <= 10; ++n) {
          const double sent = n * P;
          const bool out = sent <= turn * (1 - a) + 1e-4;
          const double ct = out ? sent / (1 - a) : (sent + 2 * a * turn) / (1 + a);
          ExpectLight(layer, w, 0, sent, b * (out ? ct : arrival - ct), ct);
        }
        // The traveller's flashes, at its own times mP, each to the home twin.
        for (int m = 1; m * P <= arrival / g + 1e-4; ++m) {
          const double ct = std::min(g * m * P, arrival), x = b * (ct <= turn ? ct : arrival - ct);
          ExpectLight(layer, w, x, ct, 0, ct + std::fabs(x));
        }
      }
    }
}

// The key draws and takes off the layer: twice is as never, to every byte of every dump and of
// the trace; the space bar goes on without it; going back shows a wait as it was first shown.
TEST_F(EchoLayer, PressedTwiceLeavesEveryDumpAsWithoutIt) {
  struct Case {
    std::string plain, twice;
  };
  const std::vector<Case> cases = {
      {"5\n0.5\n   0\n\n", "5\n0.5\n eE  0\n\n"},
      {"5\n-0.8\n   0\n\n", "5\n-0.8\n e  0\n\n"},  // once: the space bar takes it off
      {"6\n0.9\n" + Spaces(8) + "0\n\n", "6\n0.9\n" + Spaces(5) + "ee" + Spaces(3) + "0\n\n"},
      {"8\n-0.5\n" + Spaces(13) + "0\n\n", "8\n-0.5\n   ee eE " + Spaces(7) + "e 0\n\n"},
      {"10\n0.1\n" + Spaces(11) + "0\n\n", "10\n0.1\n   ee" + Spaces(6) + "Ee" + Spaces(2) + "0\n\n"},
  };
  for (const char* program : kEditions)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program) + " " + c.twice);
      const ProgramRun plain = run(program, c.plain), twice = run(program, c.twice);
      EXPECT_EQ(plain.status, 0) << plain.err;
      EXPECT_EQ(twice.status, 0) << twice.err;
      EXPECT_EQ(twice.trace, plain.trace);
      ASSERT_EQ(twice.dumps.size(), plain.dumps.size());
      for (std::size_t i = 0; i < plain.dumps.size(); ++i) {
        EXPECT_EQ(twice.dumps[i].txt, plain.dumps[i].txt) << "pause " << i + 1;
        EXPECT_TRUE(twice.dumps[i].png == plain.dumps[i].png) << "pause " << i + 1;
      }
    }
}

TEST_F(EchoLayer, ShownMakesNoPauseNoCueAndIsDumpedOnlyByAShot) {
  for (const char* program : kEditions) {
    SCOPED_TRACE(program);
    const ProgramRun plain = run(program, "5\n0.5\n ");
    const ProgramRun shown = run(program, "5\n0.5\n e");
    const ProgramRun shot = run(program, "5\n0.5\n e{shot}");
    EXPECT_EQ(shown.trace, plain.trace);
    std::vector<std::string> withShot = plain.trace;
    withShot.insert(withShot.end() - 1, "pause 0005 shot frames=0");
    EXPECT_EQ(shot.trace, withShot);
    ASSERT_EQ(shot.dumps.size(), 5u);
    EXPECT_NE(shot.dumps[4].png, shot.dumps[3].png);
    EXPECT_EQ(shot.dumps[4].rows[27], shot.dumps[3].rows[27]);  // the prompt stays
  }
}

TEST_F(EchoLayer, GoingBackShowsAWaitAsItWasFirstShown) {
  for (const char* program : kEditions) {
    SCOPED_TRACE(program);
    // Back from the layer to the rest stage, then on to the motion stage again: the motion stage
    // as first shown, without the layer; and back from the light stage to it, the same.
    const ProgramRun r = run(program, "5\n0.5\n e{pgup}{pgdn}e {pgup}  0\n\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.dumps.size(), 7u);
    EXPECT_EQ(r.dumps[4].png, r.dumps[2].png);  // the rest stage again
    EXPECT_EQ(r.dumps[5].txt, r.dumps[3].txt);  // the motion stage again, without the layer
    EXPECT_TRUE(r.dumps[5].png == r.dumps[3].png);
    EXPECT_TRUE(r.dumps[7].png == r.dumps[3].png);  // back from the light stage
    EXPECT_EQ(r.dumps[7].txt, r.dumps[3].txt);
  }
}

// Elsewhere e is any other key: the prompt again and a beep, as ever.
TEST_F(EchoLayer, OtherItemsAndPromptsTakeTheKeyAsBefore) {
  for (const char* program : kEditions) {
    SCOPED_TRACE(program);
    const ProgramRun essay = run(program, "1\ne   0\n\n");
    const ProgramRun plainEssay = run(program, "1\nx   0\n\n");
    EXPECT_EQ(essay.trace, plainEssay.trace);
    const ProgramRun rest = run(program, "5\n0.5\ne  0\n\n");  // the rest stage has no layer
    const ProgramRun restX = run(program, "5\n0.5\nx  0\n\n");
    EXPECT_EQ(rest.trace, restX.trace);
    ASSERT_EQ(rest.dumps.size(), restX.dumps.size());
    for (std::size_t i = 0; i < rest.dumps.size(); ++i) EXPECT_TRUE(rest.dumps[i].png == restX.dumps[i].png);
  }
}

}  // namespace
}  // namespace orvelt::testing
