// Every text of item 9 in the English edition, held to its wording and its length.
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
    {&WatchingTexts::restObserverCaption, "Space as seen by xt           ", 30},
    {&WatchingTexts::movingObserverCaption, "Space as seen by x't'         ", 30},
    {&WatchingTexts::banner, "RELATIVITY: measuring ain't watching", 36},
    {&WatchingTexts::subtitle, "(case of uniform motion)", 24},
    {&WatchingTexts::legendSpacetime, " *** (x,ct) - spacetime   ", 26},
    {&WatchingTexts::legendAxis, " *** x - axis", 13},
    {&WatchingTexts::legendObserver, " *** observer, and object with proper length L0", 47},
    {&WatchingTexts::legendMeasured, " *** moving object as measured (rod trail length L)", 51},
    {&WatchingTexts::legendLight, " *** light trails of instantaneous perception", 45},
    {&WatchingTexts::legendSeen, " *** moving object as seen (watch trail lengths L- and L+)", 58},
    {&WatchingTexts::velocityLine, "           -> velocity beta (=v/c) : #.##", 41},
    {&WatchingTexts::lengthPrompt, "           -> Proper length L0 (0 to 100)................... : ", 63},
    {&WatchingTexts::trailLight, "       Trail: 1= light trail", 28},
    {&WatchingTexts::trailWatch, "              2= watch trail", 28},
    {&WatchingTexts::trailRod, "              3= rod trail", 26},
    {&WatchingTexts::trailNone, "              0= no trail", 25},
    {&WatchingTexts::trailPrompt, " ->  TRAIL: ", 12},
    {&WatchingTexts::measuringLabel, "Measuring...", 12},
    {&WatchingTexts::watchingLabel, "Watching....", 12},
    {&WatchingTexts::lengthsHeading, "   Lengths:", 11},
    {&WatchingTexts::properLength, "proper length      ###", 22},
    {&WatchingTexts::rodLength, "rod length         ###", 22},
    {&WatchingTexts::watchApproachLength, "watch approach  ######", 22},
    {&WatchingTexts::watchRegressionLength, "watch regression   ###", 22},
    {&WatchingTexts::velocitiesHeading, "   Velocities:", 14},
    {&WatchingTexts::motion, "motion             .##", 22},
    {&WatchingTexts::watchApproachSpeed, "watch approach  ###.##", 22},
    {&WatchingTexts::watchRegressionSpeed, "watch regression   .##", 22},
};

TEST(WatchingTextsEn, EveryTextHasItsWordingAndLength) {
  const WatchingTexts& texts = catalogue().watching;
  for (const CatalogueText& t : kTexts) {
    EXPECT_EQ(texts.*t.field, t.text);
    EXPECT_EQ((texts.*t.field).size(), t.length) << t.text;
  }
}

}  // namespace
}  // namespace orvelt
