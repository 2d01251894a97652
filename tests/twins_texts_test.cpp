// The English texts of menu item 10, each as long as its catalogue entry, padding included.
#include <gtest/gtest.h>

#include <string_view>

#include "text/catalogue.h"

namespace orvelt {
namespace {

TEST(TwinTextsEnglish, EachTextHasItsCatalogueLength) {
  const TwinTexts& t = catalogue().twins;
  struct Entry {
    std::string_view text;
    std::size_t length;
  };
  for (const Entry& e : {Entry{t.title, 28}, Entry{t.homeStandpoint, 42}, Entry{t.travellerStandpoint, 40},
                         Entry{t.homeGoingAway, 62}, Entry{t.homeComingBack, 62}, Entry{t.homeArrived, 62},
                         Entry{t.departure, 62}, Entry{t.travellerGoingAway, 62}, Entry{t.turningAbout, 61},
                         Entry{t.travellerComingBack, 62}, Entry{t.arrival, 62}, Entry{t.lostHomeTime, 63}})
    EXPECT_EQ(e.text.size(), e.length) << '"' << e.text << '"';
}

}  // namespace
}  // namespace orvelt
