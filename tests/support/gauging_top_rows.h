#pragma once
// Item 8's gauging screens after the sweep, at velocities whose x' label would fall on row 1: the
// top two rows as the dumps show them, so that the speed readout stays whole in either edition.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {

// A text row as the dumps show it, from texts placed at columns.
inline std::string TextRowOf(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string row(80, ' ');
  for (const auto& [column, text] : pieces) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// `captions`: the captions of gauging stages 2 to 8 as the edition prints them.
inline void ExpectGaugingTopRowsAtHighVelocity(const std::vector<std::string>& captions) {
  ASSERT_EQ(captions.size(), 7u);
  struct Case {
    const char* beta;
    const char* readout;
    int timeLabelColumn;  // 37 + 28*beta, rounded
  };
  // 0.83 is the last velocity of the list whose x' row (1.55) comes out as 2 anyway.
  for (const Case c : {Case{"0.83", "v/c = 0.83", 60}, {"0.84", "v/c = 0.84", 61}, {"0.9", "v/c = 0.90", 62}}) {
    SCOPED_TRACE(c.beta);
    // Item 8: the two fabric pictures take three spaces, the gauging eight.
    const Session s = RunSession("8\n" + std::string(c.beta) + "\n" + std::string(11, ' '));
    ASSERT_GE(s.pauses.size(), 13u);
    for (int stage = 2; stage <= 8; ++stage) {
      SCOPED_TRACE(stage);
      const Pause& p = s.pauses[4 + stage];
      ASSERT_EQ(p.kind, "space");
      EXPECT_EQ(p.row(1), TextRowOf({{1, captions[stage - 2]}, {37, "ct"}, {70, c.readout}}));
      EXPECT_EQ(p.row(2), TextRowOf({{c.timeLabelColumn, "ct'"}, {76, "x'"}}));
      EXPECT_EQ(p.cell(1, 70).color, 10);
      EXPECT_EQ(p.cell(2, 76).color, 10);
      EXPECT_EQ(p.cell(2, c.timeLabelColumn).color, 10);
    }
  }
}

}  // namespace orvelt::testing
