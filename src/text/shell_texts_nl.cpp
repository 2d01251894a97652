/*
 * Supplies the Dutch menu, prompts and window titles, matched to their uses by position alone.
 */
#include "text/shell_texts.h"

namespace orvelt {

// The strings follow the member order of ShellTexts; swapping two prompts still compiles and shows
// each in the other's place. "10=" drops the blank before its sign so that its words start in the
// same column as those of "9 = ". The frozen text brings its own blank and dash, as it is added to
// a finished title.
const ShellTexts shellTextsNl = {
    "RELATIVITEIT: de ruimtetijd-structuur",
    {{
        {7, 11, "     >>> Tekst en uitleg:"},
        {9, 15, "     1 = de Relativiteit meetkundig 'revisited'"},
        {10, 15, "     2 = gedachtenexperiment met Sonar"},
        {11, 15, "     3 = ruimte en tijd voor Ruimtetijd"},
        {12, 15, "     4 = hippothese of paardegedacht?"},
        {14, 11, "     >>> Graffix:"},
        {16, 15, "     5 = wereldlijnen: ruimte en tijd"},
        {17, 15, "     6 = lichtklokken en gelijktijdigheid"},
        {18, 15, "     7 = lengtecontractie en tijddilatatie"},
        {19, 15, "     8 = ruimtetijd-structuur"},
        {20, 15, "     9 = meten en kijken"},
        {21, 15, "     10= tweelingparadox"},
        {23, 11, "     >>> Einde:"},
        {25, 15, "     0 of ENTER"},
    }},
    "          ->  KEUZE: ",
    "              ORVELT verlaten (ENTER=ja) ? ",
    "           -> snelheid beta (=v/c, tussen +/-.1 en +/-.9, 0=END) : ",
    " -> SPATIE",
    "%1 \u2014 %2 \u00b7 %3/%4",
    "%1 \u2014 %2 \u00b7 %3",
    " \u2014 stilgezet",
};

}  // namespace orvelt
