/*
 * Supplies the Dutch words for the comparison of measuring with watching, with the same legend,
 * prompts and results as the English table. The number pictures have the same digit places in both
 * editions, so a value that fits one fits the other.
 */
#include "text/watching_texts.h"

namespace orvelt {

// The table lines are 22 characters wide here too. The longest label, "kijk verwijdering", takes
// 17 of them and leaves two blanks before a three-place number, so there is little room for a
// longer wording. The trail choices keep the digits 1, 2, 3 and 0 of the English edition, so an
// answer means the same in either language. The second diagram caption is two visible characters
// longer than the first and both are filled out with blanks, so whichever is printed later covers
// the earlier one.
const WatchingTexts watchingTextsNl = {
    .restObserverCaption = "Kijkruimten volgens xt        ",
    .movingObserverCaption = "Kijkruimten volgens x't'      ",
    .banner = "RELATIVITEIT: verschil tussen meten en kijken",
    .subtitle = "(geval van eenparige beweging)",
    .legendSpacetime = " *** (x,ct) - ruimtetijd   ",
    .legendAxis = " *** x - as",
    .legendObserver = " *** waarnemer, en voorwerp met eigenlengte L0",
    .legendMeasured = " *** bewegend voorwerp zoals gemeten (meetlijn lengte L)",
    .legendLight = " *** lichtlijnen voor ogenblikkelijke waarneming",
    .legendSeen = " *** bewegend voorwerp zoals gezien (kijklijn lengten L- en L+)",
    .velocityLine = "           -> snelheid beta (=v/c) : #.##",
    .lengthPrompt = "           -> Eigenlengte L0 (tussen 0 en 100).............. : ",
    .trailLight = "       Spoor: 1= van lichtlijnen",
    .trailWatch = "              2= van kijklijnen",
    .trailRod = "              3= van meetlijnen",
    .trailNone = "              0= geen spoor",
    .trailPrompt = " ->  SPOOR: ",
    .measuringLabel = "Meten...",
    .watchingLabel = "Kijken...",
    .lengthsHeading = "   Lengten:",
    .properLength = "eigenlengte        ###",
    .rodLength = "meting beweging    ###",
    .watchApproachLength = "kijk nadering   ######",
    .watchRegressionLength = "kijk verwijdering  ###",
    .velocitiesHeading = "   Snelheden:",
    .motion = "beweging           .##",
    .watchApproachSpeed = "kijk nadering   ###.##",
    .watchRegressionSpeed = "kijk verwijdering  .##",
};

}  // namespace orvelt
