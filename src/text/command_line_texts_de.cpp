#include "text/command_line_texts.h"

namespace orvelt {

const CommandLineTexts commandLineTextsDe{
    "%1 %2 (deutsche Ausgabe)",
    "Aufruf: %1 [--fullscreen] [--scale N] [--mute] [--trace DATEI]\n"
    "        %1 --headless [--keys TEXT | --keys-file DATEI] [--dump ORDNER] [--clock HH:MM:SS]\n"
    "            [--animations] [--dump-scale N] [--trace DATEI]\n"
    "            [--worksheet DATEI.pdf] [--paper a4|letter]\n"
    "\n"
    "ORVELT, die Lichtuhr und die Kinematik der speziellen Relativitätstheorie.\n"
    "Ohne Optionen öffnet das Programm sein Fenster; gib die Nummer eines Menüpunkts ein\n"
    "und drücke ENTER.\n"
    "\n"
    "  --fullscreen     im Vollbild starten (Alt+Enter oder F11 schaltet jederzeit um)\n"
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
    "                   jede gefolgt von t= und den Millisekunden seit dem Start\n"
    "  --worksheet DATEI.pdf\n"
    "                   ein druckbares Arbeitsblatt des Laufs: jedes Diagramm mit dem, worauf\n"
    "                   zu achten ist, den Werten, aus denen es entsteht, Fragen und auf den\n"
    "                   letzten Seiten den Antworten\n"
    "  --paper a4|letter mit --worksheet: das Papierformat (Vorgabe a4)\n"
    "  --version        die Version ausgeben\n"
    "\n"
    "Rückgabewert: 0 nach bestätigtem Beenden, 3 wenn das Tastenskript zu Ende war, 2 bei\n"
    "unbrauchbaren Argumenten, 1 bei jedem anderen Fehler, 130 und 143 wenn ein Lauf mit\n"
    "--headless durch SIGINT oder SIGTERM beendet wurde; außer bei 0 mit einer Zeile auf\n"
    "stderr.\n",
    messageTable({
        {MessageId::UnknownOption, "unbekannte Option '%1' (siehe --help)"},
        {MessageId::OptionNeedsValue, "%1 braucht einen Wert"},
        {MessageId::ScaleValue, "--scale nimmt eine ganze Zahl von 1 bis 16, nicht '%1'"},
        {MessageId::DumpScaleValue, "--dump-scale nimmt eine ganze Zahl von 1 bis 8, nicht '%1'"},
        {MessageId::DumpOptionsNeedDump, "--animations und --dump-scale gehören zu --dump"},
        {MessageId::ClockValue, "--clock nimmt eine Uhrzeit HH:MM:SS, nicht '%1'"},
        {MessageId::KeysOrKeysFile, "entweder --keys oder --keys-file angeben, nicht beide"},
        {MessageId::HeadlessOptionsAlone, "--keys, --keys-file, --dump und --clock gehören zu --headless"},
        {MessageId::WindowOptionsHeadless, "--fullscreen und --scale brauchen ein Fenster, nicht --headless"},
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
        {MessageId::WorksheetOptionsAlone, "--worksheet gehört zu --headless, und --paper zu --worksheet"},
    }),
};

}  // namespace orvelt
