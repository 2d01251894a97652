// Every text of item 9 in the English edition, held to its wording and its length.
#include "support/item_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(WatchingTextsEn, EveryTextHasItsWordingAndLength) { ExpectWatchingTexts(catalogue().watching, false); }

}  // namespace
}  // namespace orvelt::testing
