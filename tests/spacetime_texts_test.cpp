// The captions of items 5 and 8 cover each other in place only at the lengths they are meant to have.
#include "support/item_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(SpacetimeTexts, EnglishCaptionsHaveTheirCatalogueLengths) {
  ExpectSpacetimeTextLengths(catalogue().spacetime, false);
}

}  // namespace
}  // namespace orvelt::testing
