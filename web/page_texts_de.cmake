# The page texts of the German edition: language, the screen's and the keys' names for screen
# readers, the line under the screen (with a keyboard, with the on-screen keys), the notes on the
# keys of a link that cannot be used, the line shown at the end, the hint to turn an upright phone,
# the lines when the program cannot start, and the installed page's name.
set(PAGE_LANG "de")
set(PAGE_HEADING "ORVELT, deutsche Ausgabe")
set(PAGE_SCREEN_NAME "Der Bildschirm des Programms")
set(PAGE_KEYS_NAME "Tasten")
set(PAGE_HINT "Hier klicken oder tippen, dann schreiben")
set(PAGE_TOUCH_HINT "Tippe auf die Tasten, um dem Programm zu antworten")
set(PAGE_KEYS_TOO_LONG "Die Tasten in diesem Link wurden nicht verwendet: es sind mehr als 1000 Zeichen.")
set(PAGE_KEYS_UNUSABLE "Die Tasten in diesem Link wurden nicht verwendet: nur Zeichen und \\n \\b \\e \\\\ sind erlaubt.")
set(PAGE_ENDED "Das Programm ist beendet.")
set(PAGE_TURN "Dreh das Telefon für ein größeres Bild.")
set(PAGE_NO_WASM "Dieser Browser kann das Programm nicht ausführen: er kennt kein WebAssembly. Öffne die Seite in einem aktuellen Browser.")
set(PAGE_NOT_LOADED "Das Programm konnte nicht geladen werden. Prüfe die Verbindung und lade die Seite neu.")
set(PAGE_NOT_FOUND "Das Programm konnte nicht geladen werden: der Server hat kein {file} (Antwort {status}). Kopiere die ganze Website erneut auf den Server.")
set(PAGE_BLOCKED_COMPILE "Das Programm kann nicht starten: die Content-Security-Policy der Website verbietet WebAssembly. Bitte die Serververwaltung, 'wasm-unsafe-eval' zu script-src hinzuzufügen.")
set(PAGE_FROM_DISK "Diese Seite läuft von einem Webserver. Öffne von der Festplatte die Ausgabe in einer Datei, orveltde.html.")
set(PAGE_NO_SCRIPT "Das Programm braucht JavaScript: schalte es für diese Seite ein und lade sie neu.")
set(PAGE_APP_NAME "ORVELT (Deutsch)")
# What a screen reader hears when an animation starts: the keys that steer it.
set(PAGE_ANIMATION "Eine Animation läuft: Weiter (Bild ab) beendet sie, Zurück (Bild auf) geht zurück, Anhalten (Pause oder Klick) hält sie an, Escape: zum Menü.")
# The switch for whole enlargements only, 1x included, with black around the picture.
set(PAGE_SHARP_PIXELS "Scharfe Pixel")
# The labels of the page's keys and buttons, each also the key's name for a screen reader (the
# digits, "." and "-" are labelled as they are).
set(PAGE_LABEL_BACKSPACE "Löschen")
set(PAGE_LABEL_ENTER "Enter")
set(PAGE_LABEL_SPACE "Leertaste")
set(PAGE_LABEL_ESCAPE "Menü (Escape)")
set(PAGE_LABEL_BACK "Zurück")
set(PAGE_LABEL_NEXT "Weiter")
set(PAGE_LABEL_FREEZE "Anhalten")
set(PAGE_LABEL_ECHO "Echo")
set(PAGE_LABEL_FULL_SCREEN "Vollbild")
set(PAGE_LABEL_START_AGAIN "Neu starten")
