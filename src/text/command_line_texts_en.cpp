/*
 * Holds the English wording of the version line, the help and the messages. The wordings are
 * string literals, so the views to them stay valid for the whole run. The help ends in a newline
 * of its own, while the version line and the messages have none and leave the line ending to
 * whoever prints them. A blank's number ties it to the word the caller passes: a wording may move
 * %1 and %2 about, but renumbering them here alone would put the words in the wrong places.
 */
#include "text/command_line_texts.h"

namespace orvelt {

// Some limits are written out and others come in as blanks. The ranges 1 to 16 and 1 to 8, the 1
// MiB key script and the items 1 to 10 are plain text, so changing one means editing every
// edition; frame limits arrive as %2. UnknownOption with the word --foo reads "unknown option
// '--foo' (try --help)". In the help, "\\n" prints as \n and "\\\\" as two backslashes, which is
// what the user types for one. The projector figure is 1024/640 = 768/480 = 1.6. Statuses 129, 130
// and 143 are 128 plus the signal numbers 1, 2 and 15.
const CommandLineTexts commandLineTextsEn{
    "%1 %2 (English edition)",
    "Usage: %1 [--fullscreen] [--sharp] [--scale N] [--mute] [--trace FILE] [--lesson FILE]\n"
    "       %1 --headless [--keys TEXT | --keys-file FILE] [--dump DIR] [--clock HH:MM:SS]\n"
    "           [--animations] [--dump-scale N] [--trace FILE]\n"
    "           [--worksheet FILE.pdf [--answers FILE.pdf] [--paper a4|letter]]\n"
    "           [--lesson FILE]\n"
    "\n"
    "ORVELT, the light clock and the kinematics of special relativity.\n"
    "With no options it opens its window; type the number of an item and press ENTER.\n"
    "\n"
    "  --fullscreen     start in full screen (Alt+Enter or F11 switches at any time)\n"
    "  --sharp          whole factors in full screen too (else the picture fills a 1024x768\n"
    "                   projector, enlarged 1.6 times)\n"
    "  --scale N        enlarge the 640x480 picture N times (default: as large as fits)\n"
    "  --mute           no sound; the program keeps the same pace\n"
    "  --headless       run without window or sound, on a virtual clock, from a key script:\n"
    "  --keys TEXT      each character one key; \\n Enter, \\b Backspace, \\e Escape, \\\\ a\n"
    "                   backslash; {shift}, {frames N} (the next key after N frame delays),\n"
    "                   {shot} (a dump now); keys that steer a lesson: {pgup} {pgdn}\n"
    "                   {left} {right} {up} {down} {freeze} (Pause) {click}\n"
    "  --keys-file FILE the key script from a file\n"
    "  --dump DIR       write DIR/NNNN.png and DIR/NNNN.txt at every pause, and DIR/trace.txt\n"
    "  --animations     with --dump: also DIR/NNNN.gif, an animated GIF of each animation,\n"
    "                   at the pause that ends it\n"
    "  --dump-scale N   with --dump: pictures and GIFs enlarged N times (1 to 8)\n"
    "  --clock HH:MM:SS the virtual time of day at the start (default 12:00:00)\n"
    "  --trace FILE     window or headless: the lines of trace.txt as they happen, each\n"
    "                   followed by t= and the milliseconds since the start (FILE may be\n"
    "                   a pipe, a FIFO, a terminal or /dev/stdout)\n"
    "  --worksheet FILE.pdf\n"
    "                   a worksheet of the run for a class: name lines, goals and predictions,\n"
    "                   each diagram at one scale, its lines styled to read in black and\n"
    "                   white with a legend, with what to look at and the values it is\n"
    "                   built from, questions with lines to write on, and the answers last;\n"
    "                   a folder, a link or anything but a regular file is refused (status 2)\n"
    "  --answers FILE.pdf\n"
    "                   with --worksheet: the answers in this file, for the teacher, and none\n"
    "                   on the sheet (the same rule for its path)\n"
    "  --paper a4|letter with --worksheet: the paper size (default a4)\n"
    "  --lesson FILE    window or headless: a lesson plan, one line an item, its number and the\n"
    "                   answers its prompts take (\"7 0.8 0.5\"); Page Down, Right, Down or a\n"
    "                   click at a prompt enter the plan's next item or answer\n"
    "  --version        print the version\n"
    "\n"
    "The key e at a \"-> SPACE\" wait of items 5, 6, 8 and 10 shows the echo layer\n"
    "(light signals, radar times, the factor k) in the window and in key scripts;\n"
    "e again hides it.\n"
    "\n"
    "Exit status: 0 after the exit is confirmed, 3 when the key script ran out, 2 for\n"
    "unusable arguments (paths that overlap among them), 1 for any other failure (a\n"
    "broken pipe and a file over the size limit too: never 141 or 153), 129, 130 and\n"
    "143 when a headless run was stopped by SIGHUP, SIGINT or SIGTERM; each but 0 with\n"
    "one line on stderr.\n",
    messageTable({
        {MessageId::UnknownOption, "unknown option '%1' (try --help)"},
        {MessageId::OptionNeedsValue, "%1 needs a value"},
        {MessageId::ScaleValue, "--scale takes a whole number from 1 to 16, not '%1'"},
        {MessageId::DumpScaleValue, "--dump-scale takes a whole number from 1 to 8, not '%1'"},
        {MessageId::DumpOptionsNeedDump, "--animations and --dump-scale go with --dump"},
        {MessageId::ClockValue, "--clock takes a time of day HH:MM:SS, not '%1'"},
        {MessageId::KeysOrKeysFile, "give either --keys or --keys-file, not both"},
        {MessageId::HeadlessOptionsAlone, "--keys, --keys-file, --dump and --clock go with --headless"},
        {MessageId::WindowOptionsHeadless, "--fullscreen, --scale and --sharp need a window, not --headless"},
        {MessageId::CannotReadKeyScript, "cannot read the key script %1"},
        {MessageId::KeyScriptLoneBackslash, "key script ends in a lone backslash"},
        {MessageId::KeyScriptUnknownEscape, "unknown escape \\%1 in the key script"},
        {MessageId::KeyScriptUnclosedBrace, "unclosed { in the key script"},
        {MessageId::KeyScriptMalformedFrames, "malformed {%1} in the key script"},
        {MessageId::KeyScriptTwoFrames, "two {frames} in a row in the key script"},
        {MessageId::KeyScriptUnknownToken, "unknown token {%1} in the key script"},
        {MessageId::KeyScriptFramesAtEnd, "{frames} at the end of the key script has no key to time"},
        {MessageId::KeyScriptNotUtf8, "malformed UTF-8 in the key script at byte offset %1"},
        {MessageId::KeyScriptTooLarge, "the key script is larger than 1 MiB (%1 bytes)"},
        {MessageId::KeyScriptTooManyFrames, "{frames %1} in the key script: at most %2 frames"},
        {MessageId::OptionRepeated, "%1 given more than once"},
        {MessageId::CannotCreateDumpFolder, "cannot create the dump folder %1"},
        {MessageId::CannotWrite, "cannot write %1: %2"},
        {MessageId::NoWindowInThisBuild, "this build has no window; use --headless"},
        {MessageId::CannotOpenWindow, "cannot open a window (%1); without a display, run with --headless"},
        {MessageId::NoDisplay, "no display to show the window on; without a display, run with --headless"},
        {MessageId::ScaleTooLarge, "--scale %1 does not fit on the screen; using --scale %2"},
        {MessageId::CannotDrawInWindow, "cannot draw in the window: %1"},
        {MessageId::UnexpectedFailure, "unexpected failure: %1"},
        {MessageId::CannotRemove, "cannot remove %1 of the earlier dump: %2"},
        {MessageId::DumpNameIsLink, "%1 is a symbolic link; the dump writes nothing through it"},
        {MessageId::DumpFolderInUse, "another run is dumping into %1"},
        {MessageId::DumpFolderEmpty, "--dump needs the name of a folder"},
        {MessageId::TooManyPauses, "the run stops at pause %1, the last a dump can number"},
        {MessageId::Interrupted, "interrupted after pause %1"},
        {MessageId::KeyScriptEnded, "the key script ended at pause %1"},
        {MessageId::KeyScriptFramesTotal, "the {frames N} of the key script add up to %1: at most %2 frames"},
        {MessageId::CannotWriteOutput, "cannot write the standard output: %1"},
        {MessageId::TraceNeedsFile, "--trace needs the name of a file"},
        {MessageId::WindowDidNotOpen, "cannot open a window: %1"},
        {MessageId::SoundFailed, "the sound failed (%1); the program goes on silent, at the same pace"},
        {MessageId::CannotWriteWorksheet, "cannot write the worksheet %1"},
        {MessageId::PaperValue, "--paper takes a4 or letter, not '%1'"},
        {MessageId::CannotReadLessonPlan, "cannot read the lesson plan %1"},
        {MessageId::LessonPlanNotUtf8, "%1:%2:%3: malformed UTF-8 in the lesson plan"},
        {MessageId::LessonPlanNoItem, "%1:%2:%3: '%4' is not an item of the menu (1 to 10)"},
        {MessageId::LessonPlanAnswerCount, "%1:%2:%3: item %4 in a lesson plan takes answers: %5, this line gives: %6"},
        {MessageId::LessonPlanNotANumber, "%1:%2:%3: '%4' is not an answer the prompt takes"},
        {MessageId::LessonPlanOutOfRange, "%1:%2:%3: %4 lies outside what the prompt takes (%5 to %6)"},
        {MessageId::TooLongToKeep, "the way back through this run is too long to keep (limit %1 MiB)"},
        {MessageId::PathsOverlap, "%1 %2 and %3 %4 overlap: the run would write one over the other"},
        {MessageId::DumpTraceNotAFile, "%1 is not a regular file; the dump neither reads nor replaces it"},
        {MessageId::TraceStopped, "cannot write %1: %2; the trace stops, the lesson goes on"},
        {MessageId::WorksheetOptionsAlone, "--worksheet goes with --headless, and --paper and --answers with --worksheet"},
        {MessageId::SheetPathIsFolder, "%1 is a folder: give the name of a file for the sheet"},
        {MessageId::SheetPathIsLink, "%1 is a symbolic link; the sheet is written to no link"},
        {MessageId::SheetPathNotFile, "%1 is not a regular file; the sheet replaces only a file"},
        {MessageId::SheetFolderMissing, "the folder of %1 does not exist"},
        {MessageId::SheetTooLong, "the worksheet's record of the run is too long to keep (limit %1 MiB)"},
    }),
};

}  // namespace orvelt
