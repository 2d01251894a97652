/*
 * Holds the German words of the main menu and its prompts as one constant made of string literals,
 * so the views in it stay valid for the whole run.
 */
#include "text/shell_texts.h"

namespace orvelt {

// The space prompt starts without a blank: its 12 characters already fill its box and match the 12
// blanks of kSpacePromptEraser, so one more would stay on the screen after the erase.
const ShellTexts shellTextsDe = {
    "RELATIVITÄT: die Struktur der Raumzeit",
    {{
        {7, 11, "     >>> Texte zum Lesen:"},
        {9, 15, "     1 = Relativität geometrisch betrachtet"},
        {10, 15, "     2 = Gedankenexperiment mit Sonar"},
        {11, 15, "     3 = aus Raum und Zeit wird Raumzeit"},
        {12, 15, "     4 = Hippo-These oder Pferdegedanke?"},
        {14, 11, "     >>> Graffix:"},
        {16, 15, "     5 = Weltlinien: Raum und Zeit"},
        {17, 15, "     6 = Lichtuhren und Gleichzeitigkeit"},
        {18, 15, "     7 = Längenkontraktion und Zeitdilatation"},
        {19, 15, "     8 = die Struktur der Raumzeit"},
        {20, 15, "     9 = Messen ist nicht Sehen"},
        {21, 15, "     10= Zwillingsparadoxon"},
        {23, 11, "     >>> Ende:"},
        {25, 15, "     0 oder ENTER"},
    }},
    "          ->  AUSWAHL: ",
    "              ORVELT beenden (ENTER=ja) ? ",
    "           -> Geschwindigkeit beta (=v/c, +/-.1 bis +/-.9, 0=ENDE) : ",
    "-> LEERTASTE",
};

}  // namespace orvelt
