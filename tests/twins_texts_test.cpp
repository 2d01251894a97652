// The English texts of menu item 10, each as long as its catalogue entry, padding included.
#include "support/item_text_lengths.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

TEST(TwinTextsEnglish, EachTextHasItsCatalogueLength) { ExpectTwinTextLengths(catalogue().twins, false); }

}  // namespace
}  // namespace orvelt::testing
