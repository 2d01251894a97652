/*
 * Holds the English texts of the time dilatation and length contraction demos: for each its
 * introduction, velocity prompt, heading and counter labels, then the hint both animations share.
 * The strings carry their own layout, as leading spaces and dots, so editing a text can shift what
 * is printed beside it.
 */
#include "text/dilatation_texts.h"

namespace orvelt {

// Entries match the members by position, and as nearly all are strings, two swapped neighbours
// would compile and show in each other's place. The introductions fill fixed rows: the fifth line
// of the first one lands on row 14, and the closing "" entries keep the rows above the prompt
// empty. One line too many does not compile. Dots pad the labels to one width, 37 characters for
// time dilatation and 45 for length contraction, so that the values printed after them line up.
const DilatationTexts dilatationTextsEn = {
    "Time dilatation",
    {
        "Two equal light clocks stand upright, at right angles to their mutual motion.",
        "In the frame of clock 1, the ray of moving clock 2 runs a longer, slanted path,",
        "so clock 2 runs slow: the clock at rest seems to have the shorter return time.",
        "",
        "This looks one-sided, but the two clocks disagree on what is simultaneous:",
        "clock 2 takes other positions of the light rays (the small yellow circles) to",
        "be at the same time. So clock 2 finds clock 1 slow in turn: the symmetry holds.",
        "",
        "",
        "",
    },
    "           -> velocity beta (=v/c, between .02 and .98, 0=END) : ",
    "RELATIVITY: time dilatation beta .##",
    "proper return time clock 1.........: ",
    "proper return time clock 2.........: ",
    "return time clock 2 acc. to clock 1: ",

    "RELATIVITY: space-time structure",
    "Length contraction",
    "              and relativity of simultaneity",
    {
        "Now each clock also has a horizontal arm, lying along the direction of motion.",
        "Measured by clock 1, moving clock 2's horizontal arm is shorter: contracted.",
        "",
        "Why? Light needs the same return time along an arm in every direction.",
        "The upright arms, at right angles to the motion, are the reference clocks.",
        "Only a contracted horizontal arm brings the light of clock 2 back in step.",
        "",
        "Clock 1 finds the far-end reflection of the horizontal ray of clock 2 and the",
        "top reflection of its upright ray at different times; clock 2 counts them as",
        "simultaneous. In turn clock 2 finds the reflections of clock 1 out of step,",
        "and measures the horizontal arm of clock 1 as contracted.",
        "",
        "",
    },
    "           -> velocity beta (=v/c, between .02 and .98, 0=END) : ",
    "RELATIVITY: length contraction beta .##",
    "proper return time clock 1................ : ",
    "proper return time ('vert.') clock 2...... : ",
    "return time 'vert.' clock 2 acc. to clock 1: ",
    "return time 'hor.' clock 2 acc. to clock 1 : ",

    "(-> SPACE...)",
};

}  // namespace orvelt
