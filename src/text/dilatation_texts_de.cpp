/*
 * Supplies the German strings for the two relativity demos as one constant table: first the time
 * dilatation screens, then the length contraction ones, last the hint both share. The table is
 * plain data built from string literals, so its views stay valid for the whole run. Widths count
 * characters, not bytes: RELATIVITÄT fills 11 columns but takes 12 bytes in UTF-8.
 */
#include "text/dilatation_texts.h"

namespace orvelt {

// The initialisers go by position, so their order must match the members of DilatationTexts; two
// swapped strings would still compile and show up on the wrong rows. A paragraph with fewer
// strings than its array gets empty rows at the end, one with more does not compile.
const DilatationTexts dilatationTextsDe = {
    "Zeitdilatation",
    {
        "Zwei gleiche Lichtuhren stehen aufrecht, quer zu ihrer Relativbewegung.",
        "Im System von Uhr 1 läuft das Licht der bewegten Uhr 2 schräg, also einen",
        "längeren Weg: Uhr 2 geht nach, die ruhende Uhr hat die kürzere Umlaufzeit.",
        "",
        "Das sieht einseitig aus, doch die Uhren sind sich über Gleichzeitigkeit uneins:",
        "für Uhr 2 sind andere Orte der Lichtstrahlen (die kleinen gelben Kreise)",
        "gleichzeitig. So findet Uhr 2 ihrerseits Uhr 1 langsamer: es bleibt symmetrisch.",
        "",
        "",
        "",
    },
    "           -> Geschwindigkeit beta (=v/c, .02 bis .98, 0=ENDE) : ",
    "RELATIVITÄT: Zeitdilatation beta .##",
    "eigene Umlaufzeit Uhr 1............: ",
    "eigene Umlaufzeit Uhr 2............: ",
    "Umlaufzeit Uhr 2 laut Uhr 1........: ",

    "RELATIVITÄT: die Struktur der Raumzeit",
    "Längenkontraktion",
    "              und Relativität der Gleichzeitigkeit",
    {
        "Jetzt hat jede Uhr auch einen waagerechten Arm, in Richtung der Bewegung.",
        "Von Uhr 1 aus gemessen ist der waagerechte Arm der bewegten Uhr 2 verkürzt.",
        "",
        "Warum? Das Licht braucht längs eines Arms in jeder Richtung dieselbe Umlaufzeit.",
        "Die aufrechten Arme, quer zur Bewegung, sind dabei die Vergleichsuhren.",
        "Nur ein verkürzter waagerechter Arm bringt das Licht von Uhr 2 im Takt zurück.",
        "",
        "Für Uhr 1 geschehen die Reflexion am fernen Ende des waagerechten Arms von",
        "Uhr 2 und die am oberen Ende ihres aufrechten Arms zu verschiedenen Zeiten;",
        "für Uhr 2 sind sie gleichzeitig. Umgekehrt findet Uhr 2 die Reflexionen von",
        "Uhr 1 aus dem Takt und misst deren waagerechten Arm als verkürzt.",
        "",
        "",
    },
    "           -> Geschwindigkeit beta (=v/c, .02 bis .98, 0=ENDE) : ",
    "RELATIVITÄT: Längenkontraktion beta .##",
    "eigene Umlaufzeit Uhr 1................... : ",
    "eigene Umlaufzeit ('vert.') Uhr 2......... : ",
    "Umlaufzeit 'vert.' Uhr 2 laut Uhr 1........: ",
    "Umlaufzeit 'hor.' Uhr 2 laut Uhr 1........ : ",

    "(-> LEERTASTE...)",
};

}  // namespace orvelt
