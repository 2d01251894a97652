// Every number a worksheet prints next to a formula, read back from the printed page (pdftotext)
// and worked out here from the velocity alone, the way a teacher checks it with a calculator:
// gamma from beta, the clock's R from |beta|, the unit lengths the lessons name. Items 5 to 10 at
// five velocities each; a printed number may be off by one unit in its last digit, no more.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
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

// A number as printed: its value and how many decimals it shows.
struct Printed {
  double value = NAN;
  int decimals = 0;
  std::string text;
};

// What the lesson's formulas give for one velocity, worked out from beta alone.
struct Lesson {
  double beta, a, gamma, R, Rc;
  explicit Lesson(double b)
      : beta(b),
        a(std::fabs(b)),
        gamma(1 / std::sqrt(1 - b * b)),
        R(static_cast<float>(std::fabs(b) * 20 + 30)),  // the clock's size, |beta|*20 + 30 units
        Rc(R * std::sqrt(1 - b * b)) {}
};

// A line of the sheet with # for each number, and what each number must be (NAN: not checked,
// a length drawn on the picture). `from` may also check a number against the others as printed.
struct Line {
  std::string pattern;
  std::function<std::vector<double>(const Lesson&, const std::vector<Printed>&)> expected;
  // A result checked against its operands as printed beside it: which number is the result, and
  // its value from the printed operands with the relative error their rounding allows.
  std::function<std::pair<std::size_t, std::pair<double, double>>(const std::vector<Printed>&)> fromPrinted = {};
};

// Half a unit of the last digit, relative to the number: what rounding it may have cost.
double Rounding(const Printed& p) { return 0.5 * std::pow(10.0, -p.decimals) / std::fabs(p.value); }

std::string RegexOf(const std::string& pattern) {
  std::string out;
  for (char c : pattern) {
    if (c == '#') out += "(-?[0-9]+(?:\\.[0-9]+)?)(?![0-9])";
    else if (c == '%') out += "(-?[0-9]+(?:\\.[0-9]+)?)(?![/0-9])";  // a number, not a fraction's top
    else if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += std::string("\\") + c;
    else out += c;
  }
  return out;
}

std::vector<std::vector<Printed>> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::vector<Printed>> all;
  const std::regex re(RegexOf(pattern));
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    std::vector<Printed> numbers;
    for (std::size_t g = 1; g < it->size(); ++g) {
      Printed p;
      p.text = (*it)[g].str();
      p.value = std::stod(p.text);
      const std::size_t dot = p.text.find('.');
      p.decimals = dot == std::string::npos ? 0 : static_cast<int>(p.text.size() - dot - 1);
      numbers.push_back(p);
    }
    all.push_back(numbers);
  }
  return all;
}

// One unit of the last printed digit, and a little for the binary fractions.
bool CloseEnough(const Printed& p, double expected) {
  return std::fabs(p.value - expected) <= std::pow(10.0, -p.decimals) * 1.0001;
}


constexpr double kUnit = 30;        // item 8's unit length
constexpr double kTop = 150;        // the standard window's top, ct = scale
constexpr double kArm = 100;        // item 7's clocks
constexpr double kTurn = 0.45 * 150;  // item 10's turn, at ct = 0.45*scale
constexpr double kLength = 30;      // item 9's proper length, as typed below

// The frames one return of item 7's ray takes: up past the top in steps of `step`, down past 0.
double FramesOfReturn(double step) { return 2 * (std::floor(kArm / step) + 1); }

const std::vector<Line>& LinesOf(int item) {
  static const std::vector<std::vector<Line>> lines = {
      // Item 5
      {{"reaches ct = # at the top edge", [](const Lesson&, auto&) { return std::vector<double>{kTop}; }},
       {"x per ct: β = #", [](const Lesson& l, auto&) { return std::vector<double>{l.beta}; }},
       {"it stands at x = β·ct = #", [](const Lesson& l, auto&) { return std::vector<double>{l.beta * kTop}; }},
       {"light stands at x = ±# (# mm from the ct axis), the moving point at x = #",
        [](const Lesson& l, auto&) { return std::vector<double>{kTop, NAN, l.beta * kTop}; }}},
      // Item 6
      {{"Rc = R·√(1 − β²) = #", [](const Lesson& l, auto&) { return std::vector<double>{l.Rc}; }},
       {"Tick at rest: 2·Rc = #", [](const Lesson& l, auto&) { return std::vector<double>{2 * l.Rc}; }},
       {"Own tick: 2R = #", [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R}; }},
       {"ct = 2R·γ = #", [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R * l.gamma}; }},
       {"the formula 2R/γ gives #", [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R / l.gamma}; }},
       {"First turn: ct = Rc/(1 + |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{l.Rc / (1 + l.a)}; }},
       {"Second turn: ct = Rc/(1 − |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{l.Rc / (1 - l.a)}; }},
       {"Tick of the moving clock: # units of ct (# mm) against its own tick 2R = #: ratio # = γ",
        [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R * l.gamma, NAN, 2 * l.R, l.gamma}; }},
       {"First turn: t' = Rc/((1 + |β|)·γ) = #; second turn: t' = Rc/((1 − |β|)·γ) = #",
        [](const Lesson& l, auto&) {
          return std::vector<double>{l.Rc / ((1 + l.a) * l.gamma), l.Rc / ((1 - l.a) * l.gamma)};
        }},
       {"Its tick in the moving frame's time: # against its own 2·Rc = #: ratio # = γ",
        [](const Lesson& l, auto&) { return std::vector<double>{2 * l.Rc * l.gamma, 2 * l.Rc, l.gamma}; }},
       {"Tick: 2R = # units of ct (# mm); the lines lie # units",
        [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R, NAN, l.R}; },
        [](const std::vector<Printed>& p) {
          return std::pair{std::size_t{0}, std::pair{2 * p[2].value, Rounding(p[2])}};
        }},
       {"of the x' axis: β = #", [](const Lesson& l, auto&) { return std::vector<double>{l.beta}; }},
       {"Rc/(1 − β) + Rc/(1 + β) = # (# mm) against 2R = #: ratio # = γ = #",
        [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R * l.gamma, NAN, 2 * l.R, l.gamma, l.gamma}; }},
       {"Moving clock's tick: # (# mm); tick at rest 2R = # (# mm); ratio # = γ",
        [](const Lesson& l, auto&) { return std::vector<double>{2 * l.R * l.gamma, NAN, 2 * l.R, NAN, l.gamma}; }},
       {"cross the ct axis # units apart (# mm): R/γ",
        [](const Lesson& l, auto&) { return std::vector<double>{l.R / l.gamma, NAN}; }},
       // The ratio as printed is the quotient of R and R/γ as printed before it.
       {"cross the ct axis # units apart (# mm): R/γ Half tick of the clock at rest: R = #; ratio R/(R/γ) = γ = #",
        [](const Lesson& l, auto&) { return std::vector<double>{l.R / l.gamma, NAN, l.R, l.gamma}; },
        [](const std::vector<Printed>& p) {
          return std::pair{std::size_t{3}, std::pair{p[2].value / p[0].value, Rounding(p[2]) + Rounding(p[0])}};
        }}},
      // Item 7
      {{"Height of the clocks: # units", [](const Lesson&, auto&) { return std::vector<double>{kArm}; }},
       {"each frame ray 1 climbs #, ray 2 2·√(1 − β²) = #",
        [](const Lesson& l, auto&) { return std::vector<double>{2, 2 * std::sqrt(1 - l.beta * l.beta)}; }},
       {"Ratio of the counters as printed: #/# = #",
        [](const Lesson&, const std::vector<Printed>& p) {
          return std::vector<double>{NAN, NAN, p[1].value > 0 ? p[0].value / p[1].value : 0};
        }},
       {"clock 1's ray # frames, clock 2's #. Over many returns their ratio tends to #/# = #",
        [](const Lesson& l, auto&) {
          const double n1 = FramesOfReturn(2), n2 = FramesOfReturn(2 * std::sqrt(1 - l.beta * l.beta));
          return std::vector<double>{n1, n2, n2, n1, n2 / n1};
        }},
       {"clock 2's arm along the motion: # units (# mm), 1/γ = #",
        [](const Lesson& l, auto&) {
          return std::vector<double>{kArm * std::sqrt(1 - l.beta * l.beta), NAN, 1 / l.gamma};
        }}},
      // Item 8
      {{"Slope: β = #", [](const Lesson& l, auto&) { return std::vector<double>{l.beta}; }},
       {"The unit: # units", [](const Lesson&, auto&) { return std::vector<double>{kUnit}; }},
       {"Tip of the ct' unit: ct = γ·# = # (# mm), x = β·γ·# = #",
        [](const Lesson& l, auto&) {
          return std::vector<double>{kUnit, kUnit * l.gamma, NAN, kUnit, kUnit * l.beta * l.gamma};
        }},
       {"√(ct² + x²) = #",
        [](const Lesson& l, auto&) { return std::vector<double>{kUnit * l.gamma * std::sqrt(1 + l.beta * l.beta)}; }},
       {"x = 1 lies # units", [](const Lesson&, auto&) { return std::vector<double>{kUnit}; }},
       {"It crosses the x axis at x = # (# mm): 1/γ = #",
        [](const Lesson& l, auto&) { return std::vector<double>{kUnit / l.gamma, NAN, 1 / l.gamma}; }},
       {"It meets the ct axis at γ·unit = # (# mm), # (# mm) above",
        [](const Lesson& l, auto&) { return std::vector<double>{kUnit * l.gamma, NAN, kUnit * (l.gamma - 1), NAN}; }},
       {"Contracted unit: # (# mm), short of the unit by #",
        [](const Lesson& l, auto&) { return std::vector<double>{kUnit / l.gamma, NAN, kUnit * (1 - 1 / l.gamma)}; }},
       {"It meets ct' at ct = #", [](const Lesson& l, auto&) { return std::vector<double>{kUnit * l.gamma * l.gamma}; }},
       {"the meeting point lies at ct = #", [](const Lesson& l, auto&) { return std::vector<double>{kUnit * l.beta}; }},
       {"Unit R = #; the tip of the moving time unit at ct = γ·R = # (# mm); γ = #",
        [](const Lesson& l, auto&) { return std::vector<double>{l.R, l.R * l.gamma, NAN, l.gamma}; },
        [](const std::vector<Printed>& p) {
          return std::pair{std::size_t{1}, std::pair{p[0].value * p[3].value, Rounding(p[0]) + Rounding(p[3])}};
        }},
       {"γ = # Tip of the ct' unit: ct = γ·# = #",
        [](const Lesson& l, auto&) { return std::vector<double>{l.gamma, kUnit, kUnit * l.gamma}; },
        [](const std::vector<Printed>& p) {
          return std::pair{std::size_t{2}, std::pair{p[0].value * p[1].value, Rounding(p[0]) + Rounding(p[1])}};
        }},
       {"−β = #", [](const Lesson& l, auto&) { return std::vector<double>{-l.beta}; }}},
      // Item 9
      {{"moving line of simultaneity: β = #", [](const Lesson& l, auto&) { return std::vector<double>{l.beta}; }},
       {"L = #", [](const Lesson&, auto&) { return std::vector<double>{kLength}; }},
       {"Measured: L/γ = #", [](const Lesson& l, auto&) { return std::vector<double>{kLength / l.gamma}; }},
       {"(L/γ)/(1 − |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{kLength / l.gamma / (1 - l.a)}; }},
       {"(L/γ)/(1 + |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{kLength / l.gamma / (1 + l.a)}; }},
       {"|β|/(1 − |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{l.a / (1 - l.a)}; }},
       {"|β|/(1 + |β|) = #", [](const Lesson& l, auto&) { return std::vector<double>{l.a / (1 + l.a)}; }},
       {"against |β| = #", [](const Lesson& l, auto&) { return std::vector<double>{l.a}; }}},
      // Item 10
      {{"The turn comes at ct = # (# mm), at x = #",
        [](const Lesson& l, auto&) { return std::vector<double>{kTurn, NAN, kTurn * l.beta}; }},
       {"Home twin: 2·# = #; traveller: 2·#/γ = #; γ = #",
        [](const Lesson& l, auto&) {
          return std::vector<double>{kTurn, 2 * kTurn, kTurn, 2 * kTurn / l.gamma, l.gamma};
        },
        [](const std::vector<Printed>& p) {
          return std::pair{std::size_t{3}, std::pair{2 * p[2].value / p[4].value, Rounding(p[2]) + Rounding(p[4])}};
        }},
       {"Formula: 2·β²·# = #",
        [](const Lesson& l, auto&) { return std::vector<double>{kTurn, 2 * l.beta * l.beta * kTurn}; }}},
  };
  return lines[static_cast<std::size_t>(item - 5)];
}

// The keys of one run of an item at velocity `typed`, through every screen, then the exit.
std::string KeysOf(int item, const std::string& typed) {
  switch (item) {
    case 5: return "5\n" + typed + "\n   \n\n";
    case 6: return "6\n" + typed + "\n        \n\n";
    case 7: return "7\n" + typed + "\n{frames 400} 0\n" + typed + "\n{frames 400} 0\n0\n\n";
    case 8: return "8\n" + typed + "\n             \n\n";
    case 9: return "9\n" + typed + "\n  30\n2\n 0\n0\n\n";
    default: return "10\n" + typed + "\n           \n\n";
  }
}

struct Case {
  int item;
  const char* typed;
};
void PrintTo(const Case& c, std::ostream* out) { *out << "item " << c.item << " at " << c.typed; }

class PrintedNumbers : public ::testing::TestWithParam<Case> {
 protected:
  ScratchFolder scratch_{"orvelt-printed-numbers"};
};

TEST_P(PrintedNumbers, EveryFormulaGivesItsPrintedValue) {
  const auto [item, typed] = GetParam();
  const Lesson lesson(std::stod(typed));
  const std::string sheet = SheetOf(KeysOf(item, typed), scratch_.path());
  for (const Line& line : LinesOf(item)) {
    const auto found = Matches(sheet, line.pattern);
    EXPECT_FALSE(found.empty()) << "no line \"" << line.pattern << "\" on the sheet:\n" << sheet;
    for (const std::vector<Printed>& numbers : found) {
      const std::vector<double> expected = line.expected(lesson, numbers);
      ASSERT_EQ(expected.size(), numbers.size()) << line.pattern;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (std::isnan(expected[i])) continue;
        EXPECT_TRUE(CloseEnough(numbers[i], expected[i]))
            << "\"" << line.pattern << "\" number " << i + 1 << ": printed " << numbers[i].text << ", the formula gives "
            << expected[i];
      }
      if (line.fromPrinted) {
        const auto [which, value] = line.fromPrinted(numbers);
        const auto [recomputed, relative] = value;
        const double slack = std::fabs(recomputed) * relative + std::pow(10.0, -numbers[which].decimals) * 1.0001;
        EXPECT_LE(std::fabs(numbers[which].value - recomputed), slack)
            << "\"" << line.pattern << "\": printed " << numbers[which].text << ", its printed operands give "
            << recomputed;
      }
    }
  }
  // Every gamma and every 1/gamma on the sheet, wherever it stands.
  for (const std::vector<Printed>& numbers : Matches(sheet, " γ = %"))
    EXPECT_TRUE(CloseEnough(numbers[0], lesson.gamma)) << "γ printed as " << numbers[0].text;
  for (const std::vector<Printed>& numbers : Matches(sheet, "1/γ = %"))
    EXPECT_TRUE(CloseEnough(numbers[0], 1 / lesson.gamma)) << "1/γ printed as " << numbers[0].text;
  EXPECT_TRUE(item == 5 || !Matches(sheet, " γ = %").empty()) << "no γ on the sheet";
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (int item : {5, 6, 8, 9, 10})
    for (const char* typed : {"0.1", "0.47", "-0.62", "0.71", "-0.9"}) cases.push_back({item, typed});
  for (const char* typed : {"0.1", "0.47", "0.62", "0.71", "0.9"}) cases.push_back({7, typed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ItemsAtFiveVelocities, PrintedNumbers, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = "item" + std::to_string(info.param.item) + "_at_" + info.param.typed;
                           for (char& c : name)
                             if (c == '.') c = '_';
                             else if (c == '-') c = 'm';
                           return name;
                         });

}  // namespace
}  // namespace orvelt::testing
