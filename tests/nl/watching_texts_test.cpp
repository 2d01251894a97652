// Every text of item 9 in the Dutch edition, held to its wording and its length.
#include <gtest/gtest.h>

#include <string_view>

#include "text/catalogue.h"

namespace orvelt {
namespace {

struct CatalogueText {
  std::string_view WatchingTexts::*field;
  std::string_view text;
  std::size_t length;
};

const CatalogueText kTexts[] = {
    {&WatchingTexts::restObserverCaption, "Kijkruimten volgens xt        ", 30},
    {&WatchingTexts::movingObserverCaption, "Kijkruimten volgens x't'      ", 30},
    {&WatchingTexts::banner, "RELATIVITEIT: verschil tussen meten en kijken", 45},
    {&WatchingTexts::subtitle, "(geval van eenparige beweging)", 30},
    {&WatchingTexts::legendSpacetime, " *** (x,ct) - ruimtetijd   ", 27},
    {&WatchingTexts::legendAxis, " *** x - as", 11},
    {&WatchingTexts::legendObserver, " *** waarnemer, en voorwerp met eigenlengte L0", 46},
    {&WatchingTexts::legendMeasured, " *** bewegend voorwerp zoals gemeten (meetlijn lengte L)", 56},
    {&WatchingTexts::legendLight, " *** lichtlijnen voor ogenblikkelijke waarneming", 48},
    {&WatchingTexts::legendSeen, " *** bewegend voorwerp zoals gezien (kijklijn lengten L- en L+)", 63},
    {&WatchingTexts::velocityLine, "           -> snelheid beta (=v/c) : #.##", 41},
    {&WatchingTexts::lengthPrompt, "           -> Eigenlengte L0 (tussen 0 en 100).............. : ", 63},
    {&WatchingTexts::trailLight, "       Spoor: 1= van lichtlijnen", 32},
    {&WatchingTexts::trailWatch, "              2= van kijklijnen", 31},
    {&WatchingTexts::trailRod, "              3= van meetlijnen", 31},
    {&WatchingTexts::trailNone, "              0= geen spoor", 27},
    {&WatchingTexts::trailPrompt, " ->  SPOOR: ", 12},
    {&WatchingTexts::measuringLabel, "Meten...", 8},
    {&WatchingTexts::watchingLabel, "Kijken...", 9},
    {&WatchingTexts::lengthsHeading, "   Lengten:", 11},
    {&WatchingTexts::properLength, "eigenlengte        ###", 22},
    {&WatchingTexts::rodLength, "meting beweging    ###", 22},
    {&WatchingTexts::watchApproachLength, "kijk nadering   ######", 22},
    {&WatchingTexts::watchRegressionLength, "kijk verwijdering  ###", 22},
    {&WatchingTexts::velocitiesHeading, "   Snelheden:", 13},
    {&WatchingTexts::motion, "beweging           .##", 22},
    {&WatchingTexts::watchApproachSpeed, "kijk nadering   ###.##", 22},
    {&WatchingTexts::watchRegressionSpeed, "kijk verwijdering  .##", 22},
};

TEST(WatchingTextsNl, EveryTextHasItsWordingAndLength) {
  const WatchingTexts& texts = catalogue().watching;
  for (const CatalogueText& t : kTexts) {
    EXPECT_EQ(texts.*t.field, t.text);
    EXPECT_EQ((texts.*t.field).size(), t.length) << t.text;
  }
}

}  // namespace
}  // namespace orvelt
