#include <gtest/gtest.h>

#include "support/session.h"

namespace orvelt::testing {
namespace {

TEST(MainMenu, EnterAloneOpensTheExitQuestionAndEnterAgainEnds) {
  const Session s = RunSession("\n\n");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
  ASSERT_EQ(s.pauses.size(), 2u);
  EXPECT_EQ(s.pauses[0].row(3), "              RELATIVITY: the structure of space-time");
  EXPECT_EQ(s.pauses[0].row(27), "          ->  CHOICE:");
  EXPECT_EQ(s.pauses[1].row(28), "              Quit ORVELT (ENTER=yes) ?");
  EXPECT_EQ(s.cues, (std::vector<std::string>{"l21o3ep21ep21fp21g", "l21o3gp21fp21ep21d",
                                               "l21o3cp21cp21dp21ep21l10d.l21cl5c"}));
}

}  // namespace
}  // namespace orvelt::testing
