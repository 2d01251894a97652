/*
 * Holds the Dutch wording of the version line, the help and the messages. messageTable stores each
 * wording in the slot of its MessageId, so the order of the pairs is free, but an id listed twice
 * would keep only its last wording. An id left out compiles all the same and gives an empty
 * message. The set of ids and the blanks in each message match the English and German tables, so a
 * new message needs a pair in all three files, with the same numbering.
 */
#include "text/command_line_texts.h"

namespace orvelt {

// Descriptions in the help start at column 19, counted from 0: "  --lesson BESTAND" takes 18
// places and has room for a space, while "  --keys-file BESTAND" takes 21, so its description goes
// on the next line. The synopsis is indented by 9, the width of "Gebruik: ", and its continuation
// lines by 13. Ranges say "tot en met" because both ends are accepted, as in 1 to 16 for --scale.
// UU:MM:SS is only the Dutch placeholder for hours, minutes and seconds. The lesson plan messages
// open with three blanks joined by colons, so their own details begin at %4: the word 12 there
// reads "'12' is geen onderdeel van het menu".
const CommandLineTexts commandLineTextsNl{
    "%1 %2 (Nederlandse editie)",
    "Gebruik: %1 [--fullscreen] [--sharp] [--scale N] [--mute] [--trace BESTAND] [--lesson BESTAND]\n"
    "         %1 --headless [--keys TEKST | --keys-file BESTAND] [--dump MAP] [--clock UU:MM:SS]\n"
    "             [--animations] [--dump-scale N] [--trace BESTAND]\n"
    "             [--worksheet BESTAND.pdf [--answers BESTAND.pdf] [--paper a4|letter]]\n"
    "             [--lesson BESTAND]\n"
    "\n"
    "ORVELT, de lichtklok en de kinematica van de speciale relativiteitstheorie.\n"
    "Zonder opties opent het programma zijn venster; typ het nummer van een onderdeel en\n"
    "druk op ENTER.\n"
    "\n"
    "  --fullscreen     start schermvullend (Alt+Enter of F11 schakelt op elk moment om)\n"
    "  --sharp          ook schermvullend alleen hele vergrotingen (anders vult het beeld een\n"
    "                   beamer van 1024x768 met vergroting 1,6)\n"
    "  --scale N        vergroot het beeld van 640x480 N keer (standaard: zo groot als past)\n"
    "  --mute           geen geluid; het programma houdt hetzelfde tempo\n"
    "  --headless       draai zonder venster en geluid, op een virtuele klok, volgens een\n"
    "                   toetsenscript:\n"
    "  --keys TEKST     elk teken een toets; \\n Enter, \\b Backspace, \\e Escape, \\\\ een\n"
    "                   backslash; {shift}, {frames N} (de volgende toets pas na N beelden),\n"
    "                   {shot} (nu een dump); toetsen die een les sturen: {pgup}\n"
    "                   {pgdn} {left} {right} {up} {down} {freeze} (Pause) {click}\n"
    "  --keys-file BESTAND\n"
    "                   het toetsenscript uit een bestand\n"
    "  --dump MAP       schrijf bij elke pauze MAP/NNNN.png en MAP/NNNN.txt, en MAP/trace.txt\n"
    "  --animations     met --dump: ook MAP/NNNN.gif, een bewegende GIF van elke animatie,\n"
    "                   bij de pauze waarmee die eindigt\n"
    "  --dump-scale N   met --dump: plaatjes en GIF's N keer vergroot (1 tot en met 8)\n"
    "  --clock UU:MM:SS de virtuele tijd bij de start (standaard 12:00:00)\n"
    "  --trace BESTAND  venster of headless: de regels van trace.txt terwijl ze gebeuren,\n"
    "                   elk gevolgd door t= en de milliseconden sinds de start (BESTAND mag\n"
    "                   een pijp, een FIFO, een terminal of /dev/stdout zijn)\n"
    "  --worksheet BESTAND.pdf\n"
    "                   een werkblad van de run voor de klas: naamregels, doelen en\n"
    "                   voorspellingen, elk diagram op één schaal, zwart-wit leesbaar met\n"
    "                   een legenda van zijn lijnen, met waar je op let en de\n"
    "                   waarden waaruit het is opgebouwd, vragen met schrijfregels en als\n"
    "                   laatste de antwoorden; een map, een koppeling of iets anders dan een\n"
    "                   gewoon bestand wordt geweigerd (status 2)\n"
    "  --answers BESTAND.pdf\n"
    "                   met --worksheet: de antwoorden in dit bestand, voor de docent, en niet\n"
    "                   op het werkblad (dezelfde regel voor zijn pad)\n"
    "  --paper a4|letter met --worksheet: het papierformaat (standaard a4)\n"
    "  --lesson BESTAND venster of headless: een lesplan, een regel per onderdeel, met zijn\n"
    "                   nummer en de antwoorden van zijn vragen (\"7 0.8 0.5\"); Page Down,\n"
    "                   Pijl rechts, Pijl omlaag of een klik bij een vraag voeren het volgende\n"
    "                   onderdeel of antwoord van het plan in\n"
    "  --version        toon de versie\n"
    "\n"
    "De toets e bij een wachtpunt \"-> SPATIE\" van de onderdelen 5, 6, 8 en 10 toont\n"
    "de echolaag (lichtsignalen, radartijden, de factor k), in het venster en in\n"
    "toetsenscripts; nog eens e verbergt hem.\n"
    "\n"
    "Afsluitstatus: 0 na het bevestigde afsluiten, 3 als het toetsenscript op is, 2 bij\n"
    "ongeldige argumenten (ook paden die overlappen), 1 bij elke andere fout (ook een\n"
    "gebroken pijp en een bestand boven de groottegrens: nooit 141 of 153), 129, 130 en\n"
    "143 als een headless run door SIGHUP, SIGINT of SIGTERM is gestopt; elke behalve 0\n"
    "met een regel op stderr.\n",
    messageTable({
        {MessageId::UnknownOption, "onbekende optie '%1' (probeer --help)"},
        {MessageId::OptionNeedsValue, "%1 heeft een waarde nodig"},
        {MessageId::ScaleValue, "--scale verwacht een geheel getal van 1 tot en met 16, niet '%1'"},
        {MessageId::DumpScaleValue, "--dump-scale verwacht een geheel getal van 1 tot en met 8, niet '%1'"},
        {MessageId::DumpOptionsNeedDump, "--animations en --dump-scale horen bij --dump"},
        {MessageId::ClockValue, "--clock verwacht een tijdstip UU:MM:SS, niet '%1'"},
        {MessageId::KeysOrKeysFile, "geef --keys of --keys-file, niet allebei"},
        {MessageId::HeadlessOptionsAlone, "--keys, --keys-file, --dump en --clock horen bij --headless"},
        {MessageId::WindowOptionsHeadless, "--fullscreen, --scale en --sharp gaan niet samen met --headless"},
        {MessageId::CannotReadKeyScript, "kan het toetsenscript %1 niet lezen"},
        {MessageId::KeyScriptLoneBackslash, "het toetsenscript eindigt op een losse backslash"},
        {MessageId::KeyScriptUnknownEscape, "onbekende escapereeks \\%1 in het toetsenscript"},
        {MessageId::KeyScriptUnclosedBrace, "{ zonder sluitende } in het toetsenscript"},
        {MessageId::KeyScriptMalformedFrames, "ongeldige {%1} in het toetsenscript"},
        {MessageId::KeyScriptTwoFrames, "twee keer {frames} achter elkaar in het toetsenscript"},
        {MessageId::KeyScriptUnknownToken, "onbekende opdracht {%1} in het toetsenscript"},
        {MessageId::KeyScriptFramesAtEnd, "{frames} aan het eind van het toetsenscript: er volgt geen toets"},
        {MessageId::KeyScriptNotUtf8, "ongeldige UTF-8 in het toetsenscript bij byte-offset %1"},
        {MessageId::KeyScriptTooLarge, "het toetsenscript is groter dan 1 MiB (%1 bytes)"},
        {MessageId::KeyScriptTooManyFrames, "{frames %1} in het toetsenscript: hoogstens %2 beelden"},
        {MessageId::OptionRepeated, "%1 is meer dan eens opgegeven"},
        {MessageId::CannotCreateDumpFolder, "kan de map %1 voor de dumps niet aanmaken"},
        {MessageId::CannotWrite, "kan niet naar %1 schrijven: %2"},
        {MessageId::NoWindowInThisBuild, "dit programma is zonder venster gebouwd; gebruik --headless"},
        {MessageId::CannotOpenWindow, "kan geen venster openen (%1); gebruik zonder beeldscherm --headless"},
        {MessageId::NoDisplay, "geen beeldscherm om het venster op te tonen; gebruik zonder beeldscherm --headless"},
        {MessageId::ScaleTooLarge, "--scale %1 past niet op het scherm; --scale %2 wordt gebruikt"},
        {MessageId::CannotDrawInWindow, "kan niet in het venster tekenen: %1"},
        {MessageId::UnexpectedFailure, "onverwachte fout: %1"},
        {MessageId::CannotRemove, "kan %1 van de vorige dump niet verwijderen: %2"},
        {MessageId::DumpNameIsLink, "%1 is een symbolische koppeling; de dump schrijft er niets door"},
        {MessageId::DumpFolderInUse, "een andere run dumpt al in %1"},
        {MessageId::DumpFolderEmpty, "--dump heeft de naam van een map nodig"},
        {MessageId::TooManyPauses, "de run stopt bij pauze %1, de laatste die een dump kan nummeren"},
        {MessageId::Interrupted, "onderbroken na pauze %1"},
        {MessageId::KeyScriptEnded, "het toetsenscript was op bij pauze %1"},
        {MessageId::KeyScriptFramesTotal, "de {frames N} van het toetsenscript zijn samen %1: hoogstens %2 beelden"},
        {MessageId::CannotWriteOutput, "kan niet naar de standaarduitvoer schrijven: %1"},
        {MessageId::TraceNeedsFile, "--trace heeft de naam van een bestand nodig"},
        {MessageId::WindowDidNotOpen, "kan geen venster openen: %1"},
        {MessageId::SoundFailed, "het geluid werkt niet (%1); het programma gaat stil verder, in hetzelfde tempo"},
        {MessageId::CannotWriteWorksheet, "kan het werkblad %1 niet schrijven"},
        {MessageId::PaperValue, "--paper neemt a4 of letter, niet '%1'"},
        {MessageId::CannotReadLessonPlan, "kan het lesplan %1 niet lezen"},
        {MessageId::LessonPlanNotUtf8, "%1:%2:%3: ongeldige UTF-8 in het lesplan"},
        {MessageId::LessonPlanNoItem, "%1:%2:%3: '%4' is geen onderdeel van het menu (1 tot en met 10)"},
        {MessageId::LessonPlanAnswerCount, "%1:%2:%3: onderdeel %4 neemt in een lesplan antwoorden: %5, deze regel geeft: %6"},
        {MessageId::LessonPlanNotANumber, "%1:%2:%3: '%4' is geen antwoord dat de vraag aanneemt"},
        {MessageId::LessonPlanOutOfRange, "%1:%2:%3: %4 ligt buiten wat de vraag aanneemt (%5 tot en met %6)"},
        {MessageId::TooLongToKeep, "de les is te lang om terug te kunnen gaan (grens %1 MiB)"},
        {MessageId::PathsOverlap, "%1 %2 en %3 %4 overlappen: de run zou het ene over het andere schrijven"},
        {MessageId::DumpTraceNotAFile, "%1 is geen gewoon bestand; de dump leest noch vervangt het"},
        {MessageId::TraceStopped, "kan niet naar %1 schrijven: %2; het spoor stopt, de les gaat door"},
        {MessageId::WorksheetOptionsAlone, "--worksheet hoort bij --headless, en --paper en --answers bij --worksheet"},
        {MessageId::SheetPathIsFolder, "%1 is een map: geef de naam van een bestand voor het werkblad"},
        {MessageId::SheetPathIsLink, "%1 is een symbolische koppeling; het werkblad wordt niet via een koppeling geschreven"},
        {MessageId::SheetPathNotFile, "%1 is geen gewoon bestand; het werkblad vervangt alleen een bestand"},
        {MessageId::SheetFolderMissing, "de map van %1 bestaat niet"},
        {MessageId::SheetTooLong, "wat het werkblad van de run bewaart, is te lang om te bewaren (grens %1 MiB)"},
    }),
};

}  // namespace orvelt
