/*
 * Supplies the English words for the comparison of measuring with watching: the diagram captions,
 * the legend, the prompts, the two view labels and the table of results. Some strings are number
 * pictures, in which each # stands for one digit place, so their width is part of the layout and
 * not just wording.
 */
#include "text/watching_texts.h"

namespace orvelt {

// Every picture in the results table is 22 characters wide, which makes the numbers end in one
// column; a changed label needs its blanks adjusted. The approach fields are wider because seen
// values grow without limit near light speed: at beta .99 the approach speed beta/(1-beta) is 99,
// which needs places before the point, while the regression speed beta/(1+beta) is about .50 and
// stays below 1. A proper length of up to 100 fits three places, and watching it recede only
// shortens it. The fourth dot after "Watching" makes both view labels 12 characters long.
const WatchingTexts watchingTextsEn = {
    .restObserverCaption = "Space as seen by xt           ",
    .movingObserverCaption = "Space as seen by x't'         ",
    .banner = "RELATIVITY: measuring ain't watching",
    .subtitle = "(case of uniform motion)",
    .legendSpacetime = " *** (x,ct) - spacetime   ",
    .legendAxis = " *** x - axis",
    .legendObserver = " *** observer, and object with proper length L0",
    .legendMeasured = " *** moving object as measured (rod trail length L)",
    .legendLight = " *** light trails of instantaneous perception",
    .legendSeen = " *** moving object as seen (watch trail lengths L- and L+)",
    .velocityLine = "           -> velocity beta (=v/c) : #.##",
    .lengthPrompt = "           -> Proper length L0 (0 to 100)................... : ",
    .trailLight = "       Trail: 1= light trail",
    .trailWatch = "              2= watch trail",
    .trailRod = "              3= rod trail",
    .trailNone = "              0= no trail",
    .trailPrompt = " ->  TRAIL: ",
    .measuringLabel = "Measuring...",
    .watchingLabel = "Watching....",
    .lengthsHeading = "   Lengths:",
    .properLength = "proper length      ###",
    .rodLength = "rod length         ###",
    .watchApproachLength = "watch approach  ######",
    .watchRegressionLength = "watch regression   ###",
    .velocitiesHeading = "   Velocities:",
    .motion = "motion             .##",
    .watchApproachSpeed = "watch approach  ###.##",
    .watchRegressionSpeed = "watch regression   .##",
};

}  // namespace orvelt
