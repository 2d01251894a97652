// Every text of item 9 in the Dutch edition, held to its wording and its length.
#include "support/item_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(WatchingTextsNl, EveryTextHasItsWordingAndLength) { ExpectWatchingTexts(catalogue().watching, true); }

}  // namespace
}  // namespace orvelt::testing
