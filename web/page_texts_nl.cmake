# The page texts of the Dutch edition: language, the screen's and the keys' names for screen
# readers, the line under the screen (with a keyboard, with the on-screen keys), the notes on the
# keys of a link that cannot be used, the line shown at the end, the hint to turn an upright phone,
# the lines when the program cannot start, and the installed page's name.
set(PAGE_LANG "nl")
set(PAGE_HEADING "ORVELT, Nederlandse editie")
set(PAGE_SCREEN_NAME "Het scherm van het programma")
set(PAGE_KEYS_NAME "Toetsen")
set(PAGE_HINT "Klik of tik hier en typ")
set(PAGE_TOUCH_HINT "Tik op de toetsen om het programma te antwoorden")
set(PAGE_KEYS_TOO_LONG "De toetsen in deze link zijn niet gebruikt: het zijn meer dan 1000 tekens.")
set(PAGE_KEYS_UNUSABLE "De toetsen in deze link zijn niet gebruikt: alleen tekens en \\n \\b \\e \\\\ mogen erin staan.")
set(PAGE_ENDED "Het programma is afgesloten.")
set(PAGE_TURN "Draai de telefoon voor een groter beeld.")
set(PAGE_NO_WASM "Deze browser kan het programma niet uitvoeren: hij kent geen WebAssembly. Open de pagina in een recente browser.")
set(PAGE_NOT_LOADED "Het programma kon niet worden geladen. Controleer de verbinding en herlaad de pagina.")
set(PAGE_NOT_FOUND "Het programma kon niet worden geladen: de server heeft geen {file} (antwoord {status}). Zet de hele site opnieuw op de server.")
set(PAGE_BLOCKED_COMPILE "Het programma kan niet starten: de Content-Security-Policy van de site verbiedt WebAssembly. Vraag de beheerder van de server 'wasm-unsafe-eval' aan script-src toe te voegen.")
set(PAGE_FROM_DISK "Deze pagina werkt vanaf een webserver. Open vanaf schijf de editie in één bestand, orveltnl.html.")
set(PAGE_NO_SCRIPT "Het programma heeft JavaScript nodig: zet het aan voor deze pagina en herlaad haar.")
set(PAGE_APP_NAME "ORVELT (Nederlands)")
# What a screen reader hears when an animation starts: the keys that steer it.
set(PAGE_ANIMATION "Er loopt een animatie: Verder (Page Down) beëindigt haar, Terug (Page Up) gaat terug, Stilzetten (Pause, of een klik) zet haar stil, Escape gaat naar het menu.")
# The switch for whole enlargements only, 1x included, with black around the picture.
set(PAGE_SHARP_PIXELS "Scherpe pixels")
# The labels of the page's keys and buttons, each also the key's name for a screen reader (the
# digits, "." and "-" are labelled as they are).
set(PAGE_LABEL_BACKSPACE "Wissen")
set(PAGE_LABEL_ENTER "Enter")
set(PAGE_LABEL_SPACE "Spatie")
set(PAGE_LABEL_ESCAPE "Menu (Escape)")
set(PAGE_LABEL_BACK "Terug")
set(PAGE_LABEL_NEXT "Verder")
set(PAGE_LABEL_FREEZE "Stilzetten")
set(PAGE_LABEL_ECHO "Echo")
set(PAGE_LABEL_FULL_SCREEN "Volledig scherm")
set(PAGE_LABEL_START_AGAIN "Opnieuw beginnen")
