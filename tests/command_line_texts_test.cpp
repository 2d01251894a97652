/*
 * Checks that the command-line messages are complete and how fillBlanks puts arguments into them.
 */
#include <gtest/gtest.h>

#include "support/command_line_checks.h"

namespace orvelt {
namespace {

TEST(CommandLineTexts, EveryMessageHasOneLineOfWording) { ExpectCommandLineTextsComplete(); }

TEST(CommandLineTexts, BlanksAreFilledInOrder) {
  EXPECT_EQ(fillBlanks("%2 after %1, 100%%", {"a", "b"}), "b after a, 100%");
  // There is no third argument, so %3 becomes nothing.
  EXPECT_EQ(fillBlanks("%3 stays empty", {"a"}), " stays empty");
  EXPECT_EQ(fillBlanks("ends in %", {}), "ends in %");
}

}  // namespace
}  // namespace orvelt
