/*
 * Holds the German wording of everything the command line prints: the version line, the help and
 * one message for each id listed. The three parts are filled by position, so their order must
 * follow the members of CommandLineTexts. A caller picks a message by its MessageId and passes it
 * with its words through fillBlanks, which puts them in place of %1 to %9. The header must stay
 * included here: its extern declaration gives the constant external linkage, which a const at
 * namespace scope would otherwise lack.
 */
#include "text/command_line_texts.h"

namespace orvelt {

// The help is one string of adjacent literals, so a comma between its lines would end it early.
// Descriptions start at column 19, counted from 0: "  --keys-file DATEI" fills all 19 places and
// leaves no gap, so its description moves to the next line. Count characters, not bytes, when
// aligning: "ü" takes two bytes in UTF-8. The synopsis lines are indented by 8, the width of
// "Aufruf: ". Option names, key tokens and trace.txt stay untranslated because the user types or
// meets them as they are; DATEI, ORDNER and TEXT are placeholders. The enlargement has a decimal
// comma (1,6), but typed answers keep the point (0.8).
const CommandLineTexts commandLineTextsDe{
    "%1 %2 (deutsche Ausgabe)",
    "Aufruf: %1 [--fullscreen] [--sharp] [--scale N] [--mute] [--trace DATEI] [--lesson DATEI]\n"
    "        %1 --headless [--keys TEXT | --keys-file DATEI] [--dump ORDNER] [--clock HH:MM:SS]\n"
    "            [--animations] [--dump-scale N] [--trace DATEI]\n"
    "            [--worksheet DATEI.pdf [--answers DATEI.pdf] [--paper a4|letter]]\n"
    "            [--lesson DATEI]\n"
    "\n"
    "ORVELT, die Lichtuhr und die Kinematik der speziellen Relativitätstheorie.\n"
    "Ohne Optionen öffnet das Programm sein Fenster; gib die Nummer eines Menüpunkts ein\n"
    "und drücke ENTER.\n"
    "\n"
    "  --fullscreen     im Vollbild starten (Alt+Enter oder F11 schaltet jederzeit um)\n"
    "  --sharp          auch im Vollbild nur ganze Faktoren (sonst füllt das Bild einen\n"
    "                   Projektor mit 1024x768, 1,6-fach vergrößert)\n"
    "  --scale N        das Bild von 640x480 N-fach vergrößern (Vorgabe: so groß es passt)\n"
    "  --mute           kein Ton; das Programm behält dasselbe Tempo\n"
    "  --headless       ohne Fenster und Ton laufen, auf einer virtuellen Uhr, nach einem\n"
    "                   Tastenskript:\n"
    "  --keys TEXT      jedes Zeichen eine Taste; \\n Enter, \\b Rücktaste, \\e Escape, \\\\ ein\n"
    "                   Backslash; {shift}, {frames N} (die nächste Taste erst nach N\n"
    "                   Bildern), {shot} (jetzt ein Dump); Tasten, die eine Lektion steuern:\n"
    "                   {pgup} {pgdn} {left} {right} {up} {down} {freeze} (Pause) {click}\n"
    "  --keys-file DATEI\n"
    "                   das Tastenskript aus einer Datei\n"
    "  --dump ORDNER    bei jeder Pause ORDNER/NNNN.png und ORDNER/NNNN.txt schreiben, dazu\n"
    "                   ORDNER/trace.txt\n"
    "  --animations     mit --dump: auch ORDNER/NNNN.gif, ein animiertes GIF jeder Animation,\n"
    "                   bei der Pause, die sie beendet\n"
    "  --dump-scale N   mit --dump: Bilder und GIFs N-fach vergrößert (1 bis 8)\n"
    "  --clock HH:MM:SS die virtuelle Uhrzeit beim Start (Vorgabe 12:00:00)\n"
    "  --trace DATEI    Fenster oder headless: die Zeilen von trace.txt, sobald sie geschehen,\n"
    "                   jede gefolgt von t= und den Millisekunden seit dem Start (DATEI darf\n"
    "                   eine Pipe, ein FIFO, ein Terminal oder /dev/stdout sein)\n"
    "  --worksheet DATEI.pdf\n"
    "                   ein Arbeitsblatt des Laufs für eine Klasse: Zeilen für den\n"
    "                   Namen, Ziele und Vorhersagen, jedes Diagramm in einem\n"
    "                   Maßstab, seine Linien so gestaltet, dass sie schwarzweiß\n"
    "                   lesbar sind, mit Legende, mit dem, worauf zu achten ist, und\n"
    "                   den Werten, aus denen es entsteht, Fragen mit Linien zum\n"
    "                   Schreiben und zuletzt die Antworten; ein Ordner, ein Link\n"
    "                   oder alles außer einer gewöhnlichen Datei wird abgelehnt\n"
    "                   (Status 2)\n"
    "  --answers DATEI.pdf\n"
    "                   mit --worksheet: die Antworten in diese Datei, für die Lehrkraft, und\n"
    "                   keine auf dem Arbeitsblatt (dieselbe Regel für ihren Pfad)\n"
    "  --paper a4|letter mit --worksheet: das Papierformat (Vorgabe a4)\n"
    "  --lesson DATEI   mit Fenster oder ohne: ein Unterrichtsplan, eine Zeile je Menüpunkt,\n"
    "                   seine Nummer und die Antworten seiner Eingaben (\"7 0.8 0.5\"); Bild ab,\n"
    "                   Rechts, Runter oder ein Klick an einer Eingabe geben den nächsten\n"
    "                   Menüpunkt oder die nächste Antwort des Plans ein\n"
    "  --version        die Version ausgeben\n"
    "\n"
    "Die Taste e an einer Wartestelle \"-> LEERTASTE\" der Menüpunkte 5, 6, 8 und 10\n"
    "zeigt die Echoebene (Lichtsignale, Radarzeiten, den Faktor k), im Fenster und in\n"
    "Tastenskripten; noch einmal e blendet sie aus.\n"
    "\n"
    "Rückgabewert: 0 nach bestätigtem Beenden, 3 wenn das Tastenskript zu Ende war, 2 bei\n"
    "unbrauchbaren Argumenten (auch Pfaden, die sich überschneiden), 1 bei jedem anderen\n"
    "Fehler (auch einer unterbrochenen Pipe und einer Datei über der Größengrenze: nie 141\n"
    "oder 153), 129, 130 und 143 wenn ein Lauf mit --headless durch SIGHUP, SIGINT oder\n"
    "SIGTERM beendet wurde; außer bei 0 mit einer Zeile auf stderr.\n",
    messageTable({
        {MessageId::UnknownOption, "unbekannte Option '%1' (siehe --help)"},
        {MessageId::OptionNeedsValue, "%1 braucht einen Wert"},
        {MessageId::ScaleValue, "--scale nimmt eine ganze Zahl von 1 bis 16, nicht '%1'"},
        {MessageId::DumpScaleValue, "--dump-scale nimmt eine ganze Zahl von 1 bis 8, nicht '%1'"},
        {MessageId::DumpOptionsNeedDump, "--animations und --dump-scale gehören zu --dump"},
        {MessageId::ClockValue, "--clock nimmt eine Uhrzeit HH:MM:SS, nicht '%1'"},
        {MessageId::KeysOrKeysFile, "entweder --keys oder --keys-file angeben, nicht beide"},
        {MessageId::HeadlessOptionsAlone, "--keys, --keys-file, --dump und --clock gehören zu --headless"},
        {MessageId::WindowOptionsHeadless, "--fullscreen, --scale und --sharp brauchen ein Fenster, nicht --headless"},
        {MessageId::CannotReadKeyScript, "kann das Tastenskript %1 nicht lesen"},
        {MessageId::KeyScriptLoneBackslash, "das Tastenskript endet mit einem einzelnen Backslash"},
        {MessageId::KeyScriptUnknownEscape, "unbekanntes Escape \\%1 im Tastenskript"},
        {MessageId::KeyScriptUnclosedBrace, "nicht geschlossene { im Tastenskript"},
        {MessageId::KeyScriptMalformedFrames, "fehlerhaftes {%1} im Tastenskript"},
        {MessageId::KeyScriptTwoFrames, "zwei {frames} hintereinander im Tastenskript"},
        {MessageId::KeyScriptUnknownToken, "unbekanntes Zeichen {%1} im Tastenskript"},
        {MessageId::KeyScriptFramesAtEnd, "{frames} am Ende des Tastenskripts hat keine Taste, die es verzögert"},
        {MessageId::KeyScriptNotUtf8, "fehlerhaftes UTF-8 im Tastenskript bei Byte %1"},
        {MessageId::KeyScriptTooLarge, "das Tastenskript ist größer als 1 MiB (%1 Bytes)"},
        {MessageId::KeyScriptTooManyFrames, "{frames %1} im Tastenskript: höchstens %2 Bilder"},
        {MessageId::OptionRepeated, "%1 mehr als einmal angegeben"},
        {MessageId::CannotCreateDumpFolder, "kann den Dump-Ordner %1 nicht anlegen"},
        {MessageId::CannotWrite, "kann %1 nicht schreiben: %2"},
        {MessageId::NoWindowInThisBuild, "diese Ausgabe hat kein Fenster; --headless verwenden"},
        {MessageId::CannotOpenWindow, "kann kein Fenster öffnen (%1); ohne Bildschirm mit --headless starten"},
        {MessageId::NoDisplay, "kein Bildschirm für das Fenster; ohne Bildschirm mit --headless starten"},
        {MessageId::ScaleTooLarge, "--scale %1 passt nicht auf den Bildschirm; nehme --scale %2"},
        {MessageId::CannotDrawInWindow, "kann nicht im Fenster zeichnen: %1"},
        {MessageId::UnexpectedFailure, "unerwarteter Fehler: %1"},
        {MessageId::CannotRemove, "kann %1 des früheren Dumps nicht entfernen: %2"},
        {MessageId::DumpNameIsLink, "%1 ist ein symbolischer Link; der Dump schreibt nichts durch ihn"},
        {MessageId::DumpFolderInUse, "ein anderer Lauf schreibt gerade in %1"},
        {MessageId::DumpFolderEmpty, "--dump braucht den Namen eines Ordners"},
        {MessageId::TooManyPauses, "der Lauf endet bei Pause %1, der letzten, die ein Dump nummerieren kann"},
        {MessageId::Interrupted, "unterbrochen nach Pause %1"},
        {MessageId::KeyScriptEnded, "das Tastenskript endete bei Pause %1"},
        {MessageId::KeyScriptFramesTotal, "die {frames N} des Tastenskripts ergeben %1: höchstens %2 Bilder"},
        {MessageId::CannotWriteOutput, "kann die Standardausgabe nicht schreiben: %1"},
        {MessageId::TraceNeedsFile, "--trace braucht den Namen einer Datei"},
        {MessageId::WindowDidNotOpen, "kann kein Fenster öffnen: %1"},
        {MessageId::SoundFailed, "der Ton ist ausgefallen (%1); das Programm läuft stumm weiter, im selben Tempo"},
        {MessageId::CannotWriteWorksheet, "kann das Arbeitsblatt %1 nicht schreiben"},
        {MessageId::PaperValue, "--paper nimmt a4 oder letter, nicht '%1'"},
        {MessageId::CannotReadLessonPlan, "kann den Unterrichtsplan %1 nicht lesen"},
        {MessageId::LessonPlanNotUtf8, "%1:%2:%3: fehlerhaftes UTF-8 im Unterrichtsplan"},
        {MessageId::LessonPlanNoItem, "%1:%2:%3: '%4' ist kein Punkt des Menüs (1 bis 10)"},
        {MessageId::LessonPlanAnswerCount, "%1:%2:%3: Menüpunkt %4 nimmt in einem Unterrichtsplan diese Antworten: %5, diese Zeile gibt: %6"},
        {MessageId::LessonPlanNotANumber, "%1:%2:%3: '%4' ist keine Antwort, die die Eingabe nimmt"},
        {MessageId::LessonPlanOutOfRange, "%1:%2:%3: %4 liegt außerhalb dessen, was die Eingabe nimmt (%5 bis %6)"},
        {MessageId::TooLongToKeep, "der Weg zurück durch diesen Lauf ist zu lang zum Aufbewahren (Grenze %1 MiB)"},
        {MessageId::PathsOverlap, "%1 %2 und %3 %4 überschneiden sich: der Lauf würde das eine über das andere schreiben"},
        {MessageId::DumpTraceNotAFile, "%1 ist keine gewöhnliche Datei; der Dump liest und ersetzt sie nicht"},
        {MessageId::TraceStopped, "kann %1 nicht schreiben: %2; der Trace endet, die Lektion geht weiter"},
        {MessageId::WorksheetOptionsAlone, "--worksheet gehört zu --headless, und --paper und --answers zu --worksheet"},
        {MessageId::SheetPathIsFolder, "%1 ist ein Ordner: gib den Namen einer Datei für das Arbeitsblatt an"},
        {MessageId::SheetPathIsLink, "%1 ist ein symbolischer Link; das Arbeitsblatt wird in keinen Link geschrieben"},
        {MessageId::SheetPathNotFile, "%1 ist keine gewöhnliche Datei; das Arbeitsblatt ersetzt nur eine Datei"},
        {MessageId::SheetFolderMissing, "der Ordner von %1 existiert nicht"},
        {MessageId::SheetTooLong, "die Aufzeichnung des Laufs für das Arbeitsblatt ist zu lang, um sie zu behalten (Grenze %1 MiB)"},
    }),
};

}  // namespace orvelt
