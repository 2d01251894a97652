/*
 * Holds the German words of the item on measuring and seeing as one constant table: diagram
 * captions, legend, prompts, view labels and the table of results. Some are plain text, others are
 * pictures whose # signs mark where the digits of a number go.
 */
#include "text/watching_texts.h"

namespace orvelt {

// In the result lines the pictures end at column 22, so the numbers line up on the right; a
// changed label needs its blanks adjusted. ".##" has no place before the point and suits values
// below 1, such as the speed of the motion, while the approaching speed, v/(1 - v), gets "###.##":
// 0.9 gives 9.00. The second diagram caption is padded to the 30 columns of the first.
const WatchingTexts watchingTextsDe = {
    .restObserverCaption = "Gesehener Raum für xt         ",
    .movingObserverCaption = "Gesehener Raum für x't'       ",
    .banner = "RELATIVITÄT: Messen ist nicht Sehen",
    .subtitle = "(Fall gleichförmiger Bewegung)",
    .legendSpacetime = " *** (x,ct) - Raumzeit    ",
    .legendAxis = " *** x - Achse",
    .legendObserver = " *** Beobachter, und Objekt mit Eigenlänge L0",
    .legendMeasured = " *** bewegtes Objekt, gemessen (Messspur, Länge L)",
    .legendLight = " *** Lichtspuren der momentanen Wahrnehmung",
    .legendSeen = " *** bewegtes Objekt, gesehen (Sehspur, Längen L- und L+)",
    .velocityLine = "           -> Geschwindigkeit beta (=v/c) : #.##",
    .lengthPrompt = "           -> Eigenlänge L0 (0 bis 100)..................... : ",
    .trailLight = "        Spur: 1= Lichtspur",
    .trailWatch = "              2= Sehspur",
    .trailRod = "              3= Messspur",
    .trailNone = "              0= keine Spur",
    .trailPrompt = " ->  SPUR: ",
    .measuringLabel = "Messen....",
    .watchingLabel = "Sehen.....",
    .lengthsHeading = "   Längen:",
    .properLength = "Eigenlänge         ###",
    .rodLength = "gemessene Länge    ###",
    .watchApproachLength = "gesehen nahend  ######",
    .watchRegressionLength = "gesehen fliehend   ###",
    .velocitiesHeading = "   Geschwindigkeiten:",
    .motion = "Bewegung           .##",
    .watchApproachSpeed = "gesehen nahend  ###.##",
    .watchRegressionSpeed = "gesehen fliehend   .##",
};

}  // namespace orvelt
