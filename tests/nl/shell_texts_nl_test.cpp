/*
 * Checks the lengths of the shell texts in the catalogue against the Dutch set.
 */
#include "support/shell_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(ShellTexts, DutchTextsHaveTheirCatalogueLengths) { ExpectShellTextLengths(catalogue().shell, true); }

}  // namespace
}  // namespace orvelt::testing
