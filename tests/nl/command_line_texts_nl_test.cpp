/*
 * Runs the shared completeness check on the command-line texts as a test.
 */
#include <gtest/gtest.h>

#include "support/command_line_checks.h"

namespace orvelt {
namespace {

TEST(CommandLineTextsNl, EveryMessageHasOneLineOfWording) { ExpectCommandLineTextsComplete(); }

}  // namespace
}  // namespace orvelt
