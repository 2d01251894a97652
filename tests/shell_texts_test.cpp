/*
 * Hands the catalogue's shell texts to a shared helper that checks their lengths.
 */
#include "support/shell_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(ShellTexts, EnglishTextsHaveTheirCatalogueLengths) { ExpectShellTextLengths(catalogue().shell, false); }

}  // namespace
}  // namespace orvelt::testing
