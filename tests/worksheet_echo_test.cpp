// The worksheet of a run that switched the echo layer on at a wait: that wait's screen carries the
// layer's numbers, read back from the printed page (pdftotext) and worked out here from the velocity
// alone with the radar approach (k = sqrt((1+|beta|)/(1-|beta|)), radar time and distance, the
// Lorentz transformation of the echoed event); each may be off by one unit of its last digit. The
// same run without the layer, or with it switched on and off again, prints none of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/worksheet_pdf.h"
#include "platform/output/worksheet_record.h"
#include "shell/program.h"
#include "support/child_process.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"
#include "support/sheet_text.h"
#include "text/worksheet_texts.h"

namespace orvelt::testing {
namespace {


struct Printed {
  double value;
  int decimals;
};

// The numbers of every place in `text` where `pattern` (with # for a number) stands.
std::vector<std::vector<Printed>> Matches(const std::string& text, const std::string& pattern) {
  std::string re;
  for (char c : pattern) {
    if (c == '#') re += "(-?[0-9]+(?:\\.[0-9]+)?)";
    else if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += std::string("\\") + c;
    else re += c;
  }
  std::vector<std::vector<Printed>> all;
  const std::regex compiled(re);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), compiled); it != std::sregex_iterator(); ++it) {
    std::vector<Printed> numbers;
    for (std::size_t g = 1; g < it->size(); ++g) {
      const std::string t = (*it)[g].str();
      const std::size_t dot = t.find('.');
      numbers.push_back({std::stod(t), dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1)});
    }
    all.push_back(numbers);
  }
  return all;
}

// One unit of the last printed digit, and a little for the binary fractions.
bool CloseEnough(const Printed& p, double expected) {
  return std::fabs(p.value - expected) <= std::pow(10.0, -p.decimals) * 1.0001;
}

// What the radar approach gives for one velocity.
struct Radar {
  double beta, b, k, gamma;
  explicit Radar(double v)
      : beta(v), b(std::fabs(v)), k(std::sqrt((1 + std::fabs(v)) / (1 - std::fabs(v)))), gamma(1 / std::sqrt(1 - v * v)) {}
};

// A line of the layer's numbers: its pattern, and the numbers it must show, from the velocity and
// from the numbers printed before it (the layer's own choices: the ping interval T, the flash
// interval P, the echoed event's radar time and distance, a unit event's velocity).
struct Line {
  std::string pattern;
  std::vector<double> (*expected)(const Radar&, const std::vector<Printed>&);
};

constexpr double kUnit = 30;    // item 8's unit U
constexpr double kTurn = 67.5;  // item 10's turn, in ct

std::vector<Line> LinesOf(int item) {
  switch (item) {
    case 5:
      return {{"Echoes: a ping every T = # ping sent t1 = # echo back t2 = # radar time (t1+t2)/2 = # radar "
               "distance (t2-t1)/2 = # distance/time = # = |v/c| k = # k² = # approaching: echoes every T/k² = # "
               "receding: echoes every k²T = #",
               [](const Radar& r, const std::vector<Printed>& p) {
                 const double T = p[0].value, k2 = r.k * r.k;
                 return std::vector<double>{T, T, k2 * T, (T + k2 * T) / 2, (k2 * T - T) / 2, r.b, r.k, k2, T / k2,
                                            k2 * T};
               }}};
    case 6:
      return {{"radar time (t1'+t2')/2 = # radar distance (t2'-t1')/2 = # event: x = #, ct = # midpoint: x = #, "
               "ct = # slope = # = v/c",
               [](const Radar& r, const std::vector<Printed>& p) {
                 // The event ahead of the moving observer, at x' = d in the direction of motion.
                 const double tau = p[0].value, d = p[1].value, x = std::copysign(d, r.beta);
                 return std::vector<double>{tau,
                                            d,
                                            r.gamma * (x + r.beta * tau),
                                            r.gamma * (tau + r.beta * x),
                                            r.gamma * r.beta * tau,
                                            r.gamma * tau,
                                            r.beta};
               }},
              {"ping sent t1' = # echo back t2' = # radar time (t1'+t2')/2 = # radar distance (t2'-t1')/2 = #",
               [](const Radar&, const std::vector<Printed>& p) {
                 return std::vector<double>{p[0].value, p[1].value, (p[0].value + p[1].value) / 2,
                                            (p[1].value - p[0].value) / 2};
               }}};
    case 8:
      return {{"v = #: t1 = #, t2 = #, t1*t2 = # = U²",
               [](const Radar&, const std::vector<Printed>& p) {
                 const Radar unit(p[0].value);
                 return std::vector<double>{p[0].value, kUnit / unit.k, kUnit * unit.k, kUnit * kUnit};
               }},
              {"U = #: k = # k² = # on ct: t1 = U/k = #, t2 = Uk = #, t1*t2 = # on ct': t1*k = #, t2/k = #, product #",
               [](const Radar& r, const std::vector<Printed>& p) {
                 // Gauging's unit, or the canonised axes' R = 20|beta| + 30 (single precision).
                 const double R = static_cast<float>(r.b * 20 + 30);
                 const double U = std::fabs(p[0].value - kUnit) < 0.01 ? kUnit : R;
                 return std::vector<double>{U,     r.k, r.k * r.k, U / r.k, U * r.k,
                                            U * U, U,   U,         U * U};
               }}};
    default:
      return {{"Flashes every P = # of own time k = # k² = # traveller gets home's flashes: out: every kP = #: # (#) "
               "back: every P/k = #: # (#) home gets traveller's flashes: every kP till ct = #: # (#) then every "
               "P/k: # (#) sent: home #, traveller # (#) both agree: home aged # traveller aged # = # x #",
               [](const Radar& r, const std::vector<Printed>& p) {
                 const double P = p[0].value, leg = kTurn / r.gamma;  // each leg in the traveller's time
                 const double out = leg / (r.k * P), back = leg / (P / r.k), mine = leg / P;
                 // The whole numbers received: within one of the formula's value.
                 return std::vector<double>{P,         r.k,      r.k * r.k, r.k * P,   out,  out,  P / r.k,
                                            back,      back,     kTurn * (1 + r.b), mine, mine, mine, mine,
                                            2 * kTurn / P, 2 * mine, 2 * mine, 2 * kTurn, 2 * kTurn / r.gamma,
                                            1 / r.gamma, 2 * kTurn};
               }}};
  }
}

// The keys of a run of an item through every screen, with `layer` at the waits that have one
// (nothing, or "e", or "ee" to switch it on and off again, or more keys), then the exit.
std::string KeysOf(int item, const std::string& typed, const std::string& layer) {
  const std::string e = layer + " ";
  switch (item) {
    case 5: return "5\n" + typed + "\n " + e + " \n\n";
    case 6: return "6\n" + typed + "\n     " + e + "  \n\n";
    case 8: {
      std::string keys = "8\n" + typed + "\n   ";
      for (int wait = 0; wait < 10; ++wait) keys += e;
      return keys + "\n\n";
    }
    default: return "10\n" + typed + "\n   " + e + "     " + e + " \n\n";
  }
}

struct Case {
  int item;
  const char* typed;
};
void PrintTo(const Case& c, std::ostream* out) { *out << "item " << c.item << " at " << c.typed; }

class EchoSheet : public ::testing::TestWithParam<Case> {
 protected:
  ScratchFolder scratch_{"orvelt-echo-sheet"};
};

TEST_P(EchoSheet, TheLayersNumbersFollowFromTheVelocity) {
  const auto [item, typed] = GetParam();
  const Radar radar(std::stod(typed));
  const std::string sheet = SheetOf(KeysOf(item, typed, "e"), scratch_.path());
  ASSERT_NE(sheet.find("With the echo layer"), std::string::npos) << sheet;
  for (const Line& line : LinesOf(item)) {
    const auto found = Matches(sheet, line.pattern);
    ASSERT_FALSE(found.empty()) << "not on the sheet: " << line.pattern << "\n" << sheet;
    for (const std::vector<Printed>& numbers : found) {
      if (item == 10) {
        // Every flash sent is received: the traveller gets all the home twin's, and the other way round.
        EXPECT_EQ(numbers[4].value + numbers[7].value, numbers[14].value);
        EXPECT_EQ(numbers[10].value + numbers[12].value, numbers[15].value);
      }
      const std::vector<double> expected = line.expected(radar, numbers);
      ASSERT_EQ(expected.size(), numbers.size()) << line.pattern;
      for (std::size_t n = 0; n < numbers.size(); ++n)
        EXPECT_TRUE(CloseEnough(numbers[n], expected[n]))
            << line.pattern << ": number " << n + 1 << " printed " << numbers[n].value << ", formula " << expected[n];
    }
  }
}

TEST_P(EchoSheet, AnotherKeyAtTheWaitLeavesTheLayerOnTheSheet) {
  const auto [item, typed] = GetParam();
  // x asks again for the space bar, the layer still drawn: the sheet shows it as before.
  EXPECT_EQ(SheetOf(KeysOf(item, typed, "ex"), scratch_.path()), SheetOf(KeysOf(item, typed, "e"), scratch_.path()));
}

TEST_P(EchoSheet, WithoutTheLayerAtTheWaitsEndTheSheetIsThePlainOne) {
  const auto [item, typed] = GetParam();
  const std::string plain = SheetOf(KeysOf(item, typed, ""), scratch_.path());
  EXPECT_EQ(plain.find("echo"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("radar"), std::string::npos) << plain;
  // On and off again at the same wait: the wait ends as it was, and so does its screen on the sheet.
  EXPECT_EQ(SheetOf(KeysOf(item, typed, "ee"), scratch_.path()), plain);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (int item : {5, 6, 8, 10})
    for (const char* typed : {"0.1", "0.5", "-0.8", "0.9"}) cases.push_back({item, typed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ItemsAtFourVelocities, EchoSheet, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = "item" + std::to_string(info.param.item) + "_at_" + info.param.typed;
                           for (char& c : name)
                             if (c == '.' || c == '-') c = c == '.' ? '_' : 'm';
                           return name;
                         });

}  // namespace
}  // namespace orvelt::testing
