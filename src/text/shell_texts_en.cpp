/*
 * Supplies the English menu, prompts and window titles as constant data. The included header's
 * extern declaration gives the constant external linkage; a plain const at namespace scope would
 * be private to this file.
 */
#include "text/shell_texts.h"

namespace orvelt {

// A menu entry's row and colour must agree with kMenuRows and kMenuColors in describeShell: entry
// 5, counted from 0, is row 14 in colour 11, with the context "menu|row 14".
const ShellTexts shellTextsEn = {
    "RELATIVITY: the structure of space-time",
    {{
        {7, 11, "     >>> Plain text:"},
        {9, 15, "     1 = Relativity geometrically revisited"},
        {10, 15, "     2 = Gedankenexperiment with Sonar"},
        {11, 15, "     3 = space and time for Space-Time "},
        {12, 15, "     4 = hippo-thesis or horse's thoughts?"},
        {14, 11, "     >>> Graffix:"},
        {16, 15, "     5 = world lines: space and time"},
        {17, 15, "     6 = light clocks and simultaneity"},
        {18, 15, "     7 = length contraction and time dilatation"},
        {19, 15, "     8 = the structure of space-time"},
        {20, 15, "     9 = measuring ain't watching"},
        {21, 15, "     10= twin paradox"},
        {23, 11, "     >>> End:"},
        {25, 15, "     0 or ENTER"},
    }},
    "          ->  CHOICE: ",
    "              Quit ORVELT (ENTER=yes) ? ",
    "           -> velocity beta (=v/c, between +/-.1 and +/-.9, 0=END) : ",
    " -> SPACE",
    "%1 \u2014 %2 \u00b7 %3/%4",
    "%1 \u2014 %2 \u00b7 %3",
    " \u2014 frozen",
};

}  // namespace orvelt
