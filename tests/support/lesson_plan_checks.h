#pragma once
// A lesson plan walked with Page Down alone shows exactly what the same lesson typed by hand shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/session.h"
#include "support/steering_checks.h"

namespace orvelt::testing {

struct PlanCase {
  const char* name;
  const char* plan;
  int nexts;          // the presses of Page Down that walk it to the menu again
  const char* typed;  // the same lesson typed
};

// A case reads as what it runs in test names and failures ("Item6: plan ..., 9 x Page Down").
inline void PrintTo(const PlanCase& c, std::ostream* out) {
  *out << c.name << ": plan \"" << c.plan << "\", " << c.nexts << " x Page Down";
}

// One plan a line, over every item, and one plan of several lines.
inline const std::vector<PlanCase>& PlanCases() {
  static const std::vector<PlanCase> cases = {
      {"essay1", "1\n", 4, "1\n   "},
      {"essay2", "2\n", 4, "2\n   "},
      {"essay3", "3\n", 5, "3\n    "},
      {"essay4", "4\n", 3, "4\n  "},
      {"item5", "5 0.5\n", 5, "5\n0.5\n   "},
      {"item6", "6 0.6\n", 10, "6\n0.6\n        "},
      {"item7", "7 0.8 0.5\n", 7, "7\n0.8\n 0\n0.5\n 0\n"},
      {"item8", "8 -0.3\n", 15, "8\n-0.3\n             "},
      {"item9", "9 0.5 40 1\n", 8, "9\n0.5\n  40\n1\n 0\n"},
      {"item10", "10 -0.5\n", 13, "10\n-0.5\n           "},
      {"lesson", "# a lesson\n4\n\n5 -0.7\r\n", 8, "4\n  5\n-0.7\n   "},
  };
  return cases;
}

inline std::string Nexts(int count) {
  std::string keys;
  for (int k = 0; k < count; ++k) keys += "{pgdn}";
  return keys;
}

inline void CheckPlanWalkedWithNext(const PlanCase& c) {
  // Two more presses at the menu after the last item: they do nothing.
  const Session walked = RunPlanSession(c.plan, Nexts(c.nexts + 2));
  const Session typed = RunSession(c.typed);
  ASSERT_EQ(walked.pauses.size(), typed.pauses.size()) << c.name;
  EXPECT_EQ(walked.trace, typed.trace) << c.name;
  for (std::size_t p = 0; p < typed.pauses.size(); ++p)
    ExpectSameScreen(walked.pauses[p], typed.pauses[p], std::string(c.name) + " pause " + std::to_string(p + 1));
  EXPECT_EQ(walked.pauses.back().kind, "int") << c.name << ": back at the menu";
}

}  // namespace orvelt::testing
